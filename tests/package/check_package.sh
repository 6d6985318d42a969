#!/usr/bin/env bash
# The Octave package end to end: build the archive, install it into a scratch
# prefix with scratch package lists (the user's own packages and lists are
# never touched), load it, check that every function it holds is its
# compiled plug-in with its help beside it and its demo running, that lookfor
# finds each by the words of tests/octave/lookfor_words.m, that its
# description names each, that help graphmex lists them, that every example is installed and runs with the
# line its header gives for the package, run its own tests with `pkg test`,
# and uninstall it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

archive=$(bash "$root/scripts/package.sh" "$scratch/dist" | tail -n 1)
cd "$scratch"   # pkg test writes its log, fntests.log, here
octave-cli -H --no-gui --norc --eval "
  pkg('prefix', '$scratch/prefix', '$scratch/prefix');
  pkg('local_list', '$scratch/local_packages');
  pkg('global_list', '$scratch/global_packages');
  pkg('install', '-local', '$archive');
  pkg('load', 'graphmex');
  passed = 0;
  failed = 0;
  function [passed, failed] = check(passed, failed, label, ok)
    if ok
      passed = passed + 1;
    else
      failed = failed + 1;
      printf('FAIL package: %s\n', label);
    end
  end
  installed = pkg('list', 'graphmex');
  home = installed{1}.dir;
  [passed, failed] = check(passed, failed, 'installed in the scratch prefix', strncmp(home, '$scratch/prefix/', numel('$scratch/prefix/')));
  [index, ~] = pkg('describe', '-verbose', 'graphmex');
  provides = index{1}.provides;
  names = [cellfun(@(c) c.functions, provides, 'UniformOutput', false){:}];
  [passed, failed] = check(passed, failed, 'the package holds functions', numel(names) > 0);
  for k = 1:numel(names)
    name = names{k};
    [folder, ~, ext] = fileparts(which(name));
    [passed, failed] = check(passed, failed, [name ' runs its plug-in'], strcmp(ext, '.mex'));
    [passed, failed] = check(passed, failed, [name ' has its help beside it'], exist(fullfile(folder, [name '.m']), 'file') == 2);
    [passed, failed] = check(passed, failed, [name ' help'], ~isempty(strfind(evalc(['help ' name]), [name '('])));
  end
  function ok = runs(code)
    % In a workspace of its own: an example's variables cannot touch these.
    try
      evalc(code);
      ok = true;
    catch err
      printf('%s: %s\n', code, err.message);
      ok = false;
    end
  end
  for k = 1:numel(names)
    [passed, failed] = check(passed, failed, ['demo ' names{k}], runs(['demo ' names{k}]));
  end
  % lookfor reads the index pkg install wrote, the first 80 characters of
  % each summary line: the same words find the same functions as in place.
  addpath('$root/tests/octave');
  words = lookfor_words();
  for k = 1:size(words, 1)
    [word, expected] = words{k, :};
    found = lookfor(word);
    missed = expected(~ismember(expected, found));
    [passed, failed] = check(passed, failed, ['lookfor ' word ' finds ' strjoin(expected, ', ')], isempty(missed));
  end
  rmpath('$root/tests/octave');
  % The description names every function the package holds.
  description = index{1}.description;
  named = regexp(description, '\<([A-Za-z]+_mex|count)\>', 'match');
  [passed, failed] = check(passed, failed, 'pkg describe names every function', isequal(sort(named), sort(names)));
  listing = evalc('help graphmex');
  [passed, failed] = check(passed, failed, 'help graphmex lists the functions', all(cellfun(@(name) ~isempty(strfind(listing, ['   ' name ' '])), names)));
  examples = dir(fullfile('$root', 'examples', '*.m'));
  [passed, failed] = check(passed, failed, 'the package holds examples', numel(examples) > 0);
  for k = 1:numel(examples)
    name = examples(k).name;
    [passed, failed] = check(passed, failed, ['example installed: ' name], exist(fullfile(home, 'examples', name), 'file') == 2);
    line = regexp(fileread(fullfile('$root', 'examples', name)), '\n%   pkg load graphmex\n%   (run\([^\n]*)\n', 'tokens', 'once');
    [passed, failed] = check(passed, failed, ['example runs from the package as documented: ' name], ~isempty(line) && runs(line{1}));
  end
  [passed, failed] = check(passed, failed, 'a result', isequal(pathMatrix_mex([0 1 0; 0 0 1; 0 0 0]), [0 1 1; 0 0 1; 0 0 0]));
  report = evalc('pkg(''test'', ''graphmex'')');
  disp(report);
  pass = str2double(regexp(report, 'PASS\s+(\d+)', 'tokens', 'once'));
  fail = str2double(regexp(report, 'FAIL\s+(\d+)', 'tokens', 'once'));
  [passed, failed] = check(passed, failed, 'pkg test ran tests', ~isnan(pass) && pass > 0);
  [passed, failed] = check(passed, failed, 'pkg test passed', ~isnan(fail) && fail == 0);
  pkg('unload', 'graphmex');
  pkg('uninstall', '-local', 'graphmex');
  [passed, failed] = check(passed, failed, 'uninstalled', isempty(pkg('list')) && ~exist(home, 'dir'));
  printf('package: %d passed, %d failed\n', passed, failed);
  exit(failed != 0);
"
