function result = tally(action, label, detail)
% TALLY  Counts passed, failed and skipped checks of the Octave suite.
%   tally('reset'); tally('pass', label); tally('fail', label, detail);
%   tally('skip', label, detail) for a check of a plug-in not built yet;
%   counts = tally('report') returns [passed failed skipped].
  persistent passed failed skipped
  if isempty(passed)
    passed = 0;
    failed = 0;
    skipped = 0;
  end
  switch action
    case 'reset'
      passed = 0;
      failed = 0;
      skipped = 0;
    case 'pass'
      passed = passed + 1;
    case 'fail'
      failed = failed + 1;
      fprintf('FAIL %s: %s\n', label, detail);
    case 'skip'
      skipped = skipped + 1;
      fprintf('SKIP %s: %s\n', label, detail);
    case 'report'
      result = [passed failed skipped];
  end
end
