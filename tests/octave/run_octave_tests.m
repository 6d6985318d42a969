function run_octave_tests(outdir)
% RUN_OCTAVE_TESTS  Builds the plug-ins into outdir with build_mex, runs every
% test_*.m beside this file, prints "N passed, M failed" (and ", K skipped"
% when checks of plug-ins not built yet were skipped) and exits non-zero when
% anything failed.
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  addpath(root);
  addpath(here);
  tally('reset');
  try
    build_mex(outdir);
  catch err
    tally('fail', 'build_mex', err.message);
    finish();
  end
  addpath(outdir);
  files = dir(fullfile(here, 'test_*.m'));
  for k = 1:numel(files)
    [~, name] = fileparts(files(k).name);
    try
      feval(name);
    catch err
      tally('fail', name, ['the test itself stopped: ' err.message]);
    end
  end
  finish();
end

function finish()
  counts = tally('report');
  if counts(3) > 0
    fprintf('%d passed, %d failed, %d skipped\n', counts(1), counts(2), counts(3));
  else
    fprintf('%d passed, %d failed\n', counts(1), counts(2));
  end
  exit(counts(2) ~= 0);
end
