function test_help()
% The help files of the plug-ins: each documents its plug-in like a built-in
% (summary line, call form, messages, an example), Contents.m lists all of them,
% a help file beside its built plug-in neither shadows it nor loses its help,
% and a help file alone says how to build the plug-in. Every gateway's help
% has a demo that runs; lookfor finds the functions by the words researchers
% use; help graphmex lists them.
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  inst = fullfile(root, 'inst');

  oneInput = '1 input required.';
  twoInputs = '2 inputs required.';
  threeInputs = '3 inputs required.';
  dense = 'Input must be a noncomplex square non-sparse matrix of type ''double''.';
  logical = 'Input must be a noncomplex square non-sparse matrix of type ''logical''.';
  sparse = 'Input must be a noncomplex square sparse matrix.';
  manyDense = 'Input has more than 2147483647 nodes, the most this function serves.';
  manySparse = 'Input has more than 2147483648 nodes, the most this function serves.';
  badNode = 'Node numbers x and y must be real doubles from 1 to the number of nodes.';
  memory = 'Out of memory: no room for the plug-in''s scratch space.';
  matrixMemory = 'Out of memory: no room for the path matrix and its scratch.';
  graphKinds = 'Input must be a noncomplex square matrix: sparse, or non-sparse of type ''double'' or ''logical''.';
  nodesVector = 'nodes must be a noncomplex non-sparse vector of type ''double'' (or empty), or a logical vector with one element per node.';
  nodesWhole = 'Every element of nodes must be a whole number from 1 to the number of nodes.';
  fourInputs = '4 inputs required.';
  markMatrix = 'M must be a noncomplex square matrix of type ''double'', sparse or not.';

  % Each plug-in, its call form, and every message it raises; the
  % identifiers of those that carry them (the rest raise their texts alone).
  plugins = {
    'pathMatrix_mex',      'P = pathMatrix_mex(G)',               {oneInput, dense, manyDense, matrixMemory}
    'pathMatrixBool_mex',  'P = pathMatrixBool_mex(G)',           {oneInput, logical, manyDense, matrixMemory}
    'pathMatrixCsc_mex',   'P = pathMatrixCsc_mex(G)',            {oneInput, sparse, manySparse, matrixMemory}
    'pathMatrixMarks_mex', 'P = pathMatrixMarks_mex(G)',          {oneInput, dense, manyDense, matrixMemory}
    'hasPath_mex',         'h = hasPath_mex(G, x, y)',            {threeInputs, dense, badNode, manyDense, memory}
    'hasPathCsc_mex',      'h = hasPathCsc_mex(G, x, y)',         {threeInputs, sparse, badNode, manySparse, memory}
    'hasPathMarks_mex',    'h = hasPathMarks_mex(G, x, y)',       {threeInputs, dense, badNode, manyDense, memory}
    'pathsFrom_mex',       'R = pathsFrom_mex(G, nodes)',         {twoInputs, graphKinds, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'pathsTo_mex',         'R = pathsTo_mex(G, nodes)',           {twoInputs, graphKinds, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'pathsFromMarks_mex',  'R = pathsFromMarks_mex(G, nodes)',    {twoInputs, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'pathsToMarks_mex',    'R = pathsToMarks_mex(G, nodes)',      {twoInputs, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'possiblePathsFrom_mex', 'R = possiblePathsFrom_mex(M, nodes, avoid)', {nodesVector, nodesWhole, manyDense, manySparse, memory}
    'possiblePathsTo_mex', 'R = possiblePathsTo_mex(M, nodes, avoid)', {nodesVector, nodesWhole, manyDense, manySparse, memory}
    'dSeparated_mex',      's = dSeparated_mex(G, X, Y, Z)',      {fourInputs, graphKinds, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'dConnected_mex',      'R = dConnected_mex(G, X, Z)',         {threeInputs, graphKinds, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'mSeparated_mex',      's = mSeparated_mex(M, X, Y, Z)',      {fourInputs, markMatrix, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'mConnected_mex',      'R = mConnected_mex(M, X, Z)',         {threeInputs, markMatrix, nodesVector, nodesWhole, manyDense, manySparse, memory}
    'coordsToLinear_mex',  'ind = coordsToLinear_mex(dims, subs)', {twoInputs}
    'linearToCoords_mex',  'subs = linearToCoords_mex(dims, ind)', {twoInputs}
    'count',               'c = count(values, n)',                {}
  };
  identifiers = struct( ...
    'pathsFrom_mex',      {{'inputCount', 'notGraphMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'tooManyNodes', 'outOfMemory'}}, ...
    'pathsTo_mex',        {{'inputCount', 'notGraphMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'tooManyNodes', 'outOfMemory'}}, ...
    'pathsFromMarks_mex', {{'inputCount', 'notEdgeMarks', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'tooManyNodes', 'outOfMemory'}}, ...
    'pathsToMarks_mex',   {{'inputCount', 'notEdgeMarks', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'tooManyNodes', 'outOfMemory'}}, ...
    'possiblePathsFrom_mex', {{'inputCount', 'notEdgeMarks', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'startAvoided', 'tooManyNodes', 'outOfMemory'}}, ...
    'possiblePathsTo_mex',   {{'inputCount', 'notEdgeMarks', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'startAvoided', 'tooManyNodes', 'outOfMemory'}}, ...
    'dSeparated_mex',     {{'inputCount', 'notGraphMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'setsOverlap', 'tooManyNodes', 'outOfMemory'}}, ...
    'dConnected_mex',     {{'inputCount', 'notGraphMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'setsOverlap', 'tooManyNodes', 'outOfMemory'}}, ...
    'mSeparated_mex',     {{'inputCount', 'notMarkMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'setsOverlap', 'circleMark', 'notEdgeMark', 'unmirroredMark', 'diagonalMark', 'tooManyNodes', 'outOfMemory'}}, ...
    'mConnected_mex',     {{'inputCount', 'notMarkMatrix', 'nodesNotDouble', 'nodesNotVector', 'maskLength', 'nodeNotWhole', 'nodeOutOfRange', 'setsOverlap', 'circleMark', 'notEdgeMark', 'unmirroredMark', 'diagonalMark', 'tooManyNodes', 'outOfMemory'}});
  known = messages_of_the_host_layer(fullfile(root, 'host', 'messages.hpp'));

  summaries = cell(size(plugins, 1), 1);
  for k = 1:size(plugins, 1)
    [name, callForm, messages] = plugins{k, :};
    file = fullfile(inst, [name '.m']);
    if ~exist(file, 'file')
      tally('fail', ['help ' name], ['no help file ' file]);
      continue;
    end
    text = get_help_text(file);
    lines = strsplit(text, "\n");
    % The summary line starts with the words a researcher looks for, not the
    % name, and fits the 80 characters that the package's index keeps.
    summary = regexp(lines{1}, '^\s*([A-Z][^\n]*\.)$', 'tokens', 'once');
    check_true(['help ' name ': summary line "Summary."'], ~isempty(summary));
    if ~isempty(summary)
      summaries{k} = summary{1};
      check_true(['help ' name ': the summary line fits 80 characters'], numel(lines{1}) <= 80);
      check_true(['help ' name ': the summary line does not start with the name'], ...
                 ~strncmp(summary{1}, name, numel(name)));
    end
    if isfield(identifiers, name)
      check_true(['help ' name ': the identifiers graphmex:' name ':<what>'], ...
                 ~isempty(strfind(text, ['graphmex:' name ':<what>'])));
      ids = identifiers.(name);
      for m = 1:numel(ids)
        check_true(sprintf('help %s: identifier %s', name, ids{m}), ...
                   ~isempty(regexp(text, ['\n\s+' ids{m} '\s'], 'once')));
      end
    elseif ~isempty(messages)
      check_true(['help ' name ': says its errors carry no identifier'], ...
                 ~isempty(strfind(text, 'err.identifier is empty')));
    end
    check_true(['help ' name ': call form'], ~isempty(strfind(text, callForm)));
    check_true(['help ' name ': example'], ~isempty(regexp(text, '\n\s*Example\n', 'once')));
    for m = 1:numel(messages)
      check_true(sprintf('help %s: message "%s"', name, messages{m}), ...
                 ~isempty(strfind(text, ['"' messages{m} '"'])));
    end
    % Every message quoted in the help is one the plug-ins really raise.
    quoted = regexp(text, '"([^"]+)"', 'tokens');
    quoted = cellfun(@(t) t{1}, quoted, 'UniformOutput', false);
    for m = 1:numel(quoted)
      check_true(sprintf('help %s: "%s" is a message of host/messages.hpp', name, quoted{m}), ...
                 any(strcmp(quoted{m}, known)));
    end
  end

  % Contents.m: every plug-in, once each, with the summary lines of their help.
  listing = regexp(get_help_text(fullfile(inst, 'Contents.m')), '\n\s+(\w+)\s+- ([^\n]*)', 'tokens');
  listed = cellfun(@(t) t{1}, listing, 'UniformOutput', false);
  check_equal('Contents lists every plug-in', sort(listed), sort(plugins(:, 1)'));
  for k = 1:numel(listing)
    at = find(strcmp(listing{k}{1}, plugins(:, 1)));
    if ~isempty(at) && ~isempty(summaries{at})
      check_equal(['Contents: summary of ' listing{k}{1}], listing{k}{2}, summaries{at});
    end
  end

  % Every gateway's help file has a %!demo block, and demo NAME runs it.
  gateways = dir(fullfile(root, 'gateways', '*.cpp'));
  for k = 1:numel(gateways)
    name = gateways(k).name(1:end - 4);
    file = fullfile(inst, [name '.m']);
    if ~exist(file, 'file')
      continue;  % reported above, and by build_mex
    end
    check_true(['demo ' name ': a %!demo block'], ~isempty(regexp(fileread(file), '^%!demo\s*$', 'lineanchors', 'once')));
    if exist(name) ~= 3 %#ok<EXIST>
      continue;  % reported below
    end
    try
      shown = evalc(['demo ' name]);
      check_true(['demo ' name ' runs'], ~isempty(strfind(shown, [name ' example 1:'])));
    catch err
      tally('fail', ['demo ' name ' runs'], err.message);
    end
  end

  % lookfor (which searches the first sentence of each help text): the words
  % researchers look for, and functions it must find for each.
  words = lookfor_words();
  for k = 1:size(words, 1)
    [word, expected] = words{k, :};
    found = lookfor(word);
    missed = expected(~ismember(expected, found));
    if isempty(missed)
      tally('pass', ['lookfor ' word]);
    else
      tally('fail', ['lookfor ' word], ['finds not ' strjoin(missed, ', ')]);
    end
  end

  % help graphmex: the list of Contents.m, under the library's name, beside
  % the plug-ins (build_mex and the package put it there).
  listingOfHelp = evalc('help graphmex');
  check_true('help graphmex lists the functions', ...
             all(cellfun(@(name) ~isempty(strfind(listingOfHelp, ['   ' name ' '])), plugins(:, 1))));

  % Beside a built plug-in (build_mex copies the help file next to it), the
  % plug-in runs and help shows the help file.
  for k = 1:size(plugins, 1)
    name = plugins{k, 1};
    if exist(name) ~= 3 %#ok<EXIST>
      tally('fail', ['help beside ' name], 'plug-in not built');
      continue;
    end
    found = which(name);
    [folder, ~, ext] = fileparts(found);
    check_equal(['the plug-in runs, not its help file: ' name], ext, ['.' mexext()]);
    check_true(['help file beside ' name], exist(fullfile(folder, [name '.m']), 'file') == 2);
    if ~isempty(summaries{k})
      check_true(['help ' name ' shows its help'], ~isempty(strfind(evalc(['help ' name]), summaries{k})));
    end
  end
  check_true('Contents.m beside the plug-ins', ...
             exist(fullfile(fileparts(which('pathMatrix_mex')), 'Contents.m'), 'file') == 2);

  % A help file alone (no plug-in in its folder, none ahead of it on the
  % path) says that the plug-in is missing and how to build it.
  alone = tempname();
  mkdir(alone);
  for k = 1:size(plugins, 1)
    copyfile(fullfile(inst, [plugins{k, 1} '.m']), alone);
  end
  addpath(alone);
  for k = 1:size(plugins, 1)
    name = plugins{k, 1};
    try
      feval(name, 1);
      tally('fail', ['help file alone: ' name], 'no error');
    catch err
      check_equal(['help file alone: ' name ' identifier'], err.identifier, 'graphmex:notBuilt');
      check_true(['help file alone: ' name ' says how to build'], ...
                 strncmp(err.message, [name ': '], numel(name) + 2) && ~isempty(strfind(err.message, 'build_mex')));
    end
  end
  rmpath(alone);
  confirm_recursive_rmdir(false, 'local');
  rmdir(alone, 's');
  for k = 1:size(plugins, 1)
    name = plugins{k, 1};
    if exist(fullfile(fileparts(which('pathMatrix_mex')), [name '.' mexext()]), 'file')
      check_equal(['the plug-in runs again after: ' name], exist(name), 3); %#ok<EXIST>
    end
  end
end

function check_true(label, condition)
  if condition
    tally('pass', label);
  else
    tally('fail', label, 'does not hold');
  end
end

function messages = messages_of_the_host_layer(file)
% The string literals of host/messages.hpp, a literal that the layout split
% over lines ("..." "...") joined again.
  text = regexprep(fileread(file), '"\s+"', '');
  found = regexp(text, '"((?:[^"\\]|\\.)*)"', 'tokens');
  messages = cellfun(@(t) strrep(t{1}, '\"', '"'), found, 'UniformOutput', false);
end
