function run_octave_tests(outdir, build)
% RUN_OCTAVE_TESTS  Builds the plug-ins into outdir with build_mex, runs every
% test_*.m beside this file, prints "N passed, M failed" and exits non-zero
% when anything failed.
%   RUN_OCTAVE_TESTS(OUTDIR, false) uses the plug-ins already in OUTDIR.
  if nargin < 2
    build = true;
  end
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  addpath(root);
  addpath(here);
  tally('reset');
  if build
    try
      build_mex(outdir);
    catch err
      tally('fail', 'build_mex', err.message);
      finish();
    end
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
  fprintf('%d passed, %d failed\n', counts(1), counts(2));
  exit(counts(2) ~= 0);
end
