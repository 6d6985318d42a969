function check_error(label, fn, message)
% CHECK_ERROR  Passes when calling fn raises an error whose message is
% message, with or without the "name: " prefix that Octave puts before a
% plug-in's own messages.
  try
    fn();
    tally('fail', label, sprintf('no error, expected "%s"', message));
    return;
  catch err
    actual = err.message;
  end
  colon = strfind(actual, ': ');
  bare = actual;
  if ~isempty(colon) && ~strcmp(actual, message)
    bare = actual(colon(1) + 2:end);
  end
  if strcmp(bare, message)
    tally('pass', label);
  else
    tally('fail', label, sprintf('message "%s", expected "%s"', actual, message));
  end
end
