function check_equal(label, actual, expected)
% CHECK_EQUAL  Passes when actual has the class, size and values of expected
% (NaN equal to NaN).
  if ~strcmp(class(actual), class(expected))
    tally('fail', label, sprintf('class %s, expected %s', class(actual), class(expected)));
  elseif ~isequal(size(actual), size(expected))
    tally('fail', label, sprintf('size %s, expected %s', mat2str(size(actual)), mat2str(size(expected))));
  elseif ~isequaln(actual, expected)
    tally('fail', label, sprintf('got %s, expected %s', mat2str(actual), mat2str(expected)));
  else
    tally('pass', label);
  end
end
