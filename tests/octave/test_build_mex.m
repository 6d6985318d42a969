function test_build_mex()
% build_mex on a compiler told to assume there are no NaNs: the kernels stop
% the build at their #error (its text is checked by
% tests/check_fast_math_refused.sh; mkoctfile prints the compiler's output
% itself), and build_mex names the option and where it came from (mkoctfile
% takes CPPFLAGS from the environment, as a user would set it).
  outdir = tempname();
  oldFlags = getenv('CPPFLAGS');
  cleanup = onCleanup(@() restore(oldFlags, outdir));
  for flag = {'-ffast-math', '-ffinite-math-only'}
    setenv('CPPFLAGS', flag{1});
    label = ['build_mex with ' flag{1}];
    try
      build_mex(outdir);
      tally('fail', label, 'no error');
    catch err
      if ~isempty(strfind(err.message, ['build_mex: ' flag{1} ' in CPPFLAGS lets the compiler assume']))
        tally('pass', label);
      else
        tally('fail', label, err.message);
      end
    end
  end
  % Its help counts no functions, a number that would go stale.
  shown = evalc('help build_mex');
  if ~isempty(strfind(shown, 'every plug-in')) && isempty(regexp(shown, '\<(all )?ten\>', 'once'))
    tally('pass', 'help build_mex says every plug-in');
  else
    tally('fail', 'help build_mex says every plug-in', shown);
  end
end

function restore(flags, outdir)
  if isempty(flags)
    unsetenv('CPPFLAGS');
  else
    setenv('CPPFLAGS', flags);
  end
  if exist(outdir, 'dir')
    confirm_recursive_rmdir(false, 'local');
    rmdir(outdir, 's');
  end
end
