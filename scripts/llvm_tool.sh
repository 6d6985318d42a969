# Sourced: llvm_tool NAME prints the path of an LLVM tool (clang, clang++,
# clang-tidy, clang-format): NAME itself where it is installed, else the
# newest NAME-N on the PATH; nothing when there is none. scripts/deps.sh
# installs the unversioned packages where the archive has them all and one
# versioned set otherwise, so either form may be what is installed.
llvm_tool() {
  local name=$1 candidate best=-1 version
  if command -v "$name" 2>/dev/null; then return 0; fi
  while read -r candidate; do
    version=${candidate#"$name"-}
    [[ $version =~ ^[0-9]+$ ]] && ((version > best)) && best=$version
  done < <(compgen -c -- "$name-")
  if ((best >= 0)); then command -v "$name-$best"; fi
  return 0
}
