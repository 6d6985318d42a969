function test_examples()
% Every script in examples/ runs and computes what it shows, so the examples
% cannot go stale.
  here = fileparts(mfilename('fullpath'));
  folder = fullfile(fileparts(fileparts(here)), 'examples');

  % Script, the plug-ins it calls, and checks on the variables it leaves.
  examples = {
    'demo', {'pathMatrix_mex'}, ...
      {'P', [0 1 1 0; 0 0 1 0; 0 0 0 0; 0 0 1 1]}
    'path_matrices', {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathMatrixMarks_mex'}, ...
      {'P', [ones(3, 4) zeros(3, 1); zeros(2, 5)], ...
       'B', [true(3, 4) false(3, 1); false(2, 5)], ...
       'S', [ones(3, 4) zeros(3, 1); zeros(2, 5)]}
    'pag_queries', {'pathMatrixMarks_mex', 'hasPathMarks_mex', 'hasPath_mex', 'hasPathCsc_mex'}, ...
      {'P', [zeros(1, 5); 0 0 1 1 0; 0 0 0 1 0; zeros(2, 5)], ...
       'possible', [0 1 0 0 0; 0 0 1 0 0; 0 0 0 1 0; zeros(2, 5)]}
    'index_chores', {'coordsToLinear_mex', 'linearToCoords_mex', 'count'}, ...
      {'ind', [8; 24; 1], 'back', [2 3 1; 3 4 2; 1 1 1], 'counts', [1; 3; 1]}
  };

  for k = 1:size(examples, 1)
    [name, plugins, checks] = examples{k, :};
    label = ['example ' name];
    missing = plugins(cellfun(@(p) exist(p) ~= 3, plugins)); %#ok<EXIST>
    if ~isempty(missing)
      tally('fail', label, ['not built: ' strjoin(missing, ', ')]);
      continue;
    end
    try
      vars = run_script(fullfile(folder, [name '.m']));
    catch err
      tally('fail', label, ['the script stopped: ' err.message]);
      continue;
    end
    for c = 1:2:numel(checks)
      variable = checks{c};
      if isfield(vars, variable)
        check_equal(sprintf('%s: %s', label, variable), vars.(variable), checks{c + 1});
      else
        tally('fail', label, ['left no variable ' variable]);
      end
    end
  end

  % A new example must come with its checks here.
  files = dir(fullfile(folder, '*.m'));
  for k = 1:numel(files)
    [~, name] = fileparts(files(k).name);
    if any(strcmp(name, examples(:, 1)))
      tally('pass', ['example listed: ' name]);
    else
      tally('fail', ['example listed: ' name], 'not in the table of test_examples.m');
    end
  end
end

function values = run_script(scriptFileOfTestExamples)
% Runs a script in this function's own workspace, its printout captured,
% and returns the variables it left as fields of a struct. The names used
% here are chosen so that no example overwrites them.
  evalc('run(scriptFileOfTestExamples)');
  namesOfTestExamples = setdiff(who(), {'scriptFileOfTestExamples'});
  valuesOfTestExamples = struct();
  for kOfTestExamples = 1:numel(namesOfTestExamples)
    valuesOfTestExamples.(namesOfTestExamples{kOfTestExamples}) = eval(namesOfTestExamples{kOfTestExamples});
  end
  values = valuesOfTestExamples;
end
