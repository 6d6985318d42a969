function result = tally(action, label, detail)
% TALLY  Counts passed and failed checks of the Octave suite.
%   tally('reset'); tally('pass', label); tally('fail', label, detail);
%   counts = tally('report') returns [passed failed].
  persistent passed failed
  if isempty(passed)
    passed = 0;
    failed = 0;
  end
  switch action
    case 'reset'
      passed = 0;
      failed = 0;
    case 'pass'
      passed = passed + 1;
    case 'fail'
      failed = failed + 1;
      fprintf('FAIL %s: %s\n', label, detail);
    case 'report'
      result = [passed failed];
  end
end
