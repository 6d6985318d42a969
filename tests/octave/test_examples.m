function test_examples()
% Every script in examples/ runs and computes what it shows, so the examples
% cannot go stale; and runs as its header says, from the repository root in
% a fresh Octave with only the documented lines, run(...) changing folder.
  here = fileparts(mfilename('fullpath'));
  folder = fullfile(fileparts(fileparts(here)), 'examples');

  % Script, the plug-ins it calls, and checks on the variables it leaves.
  examples = {
    'first_graph', {'pathMatrix_mex'}, ...
      {'P', [0 1 1 0; 0 0 1 0; 0 0 0 0; 0 0 1 1]}
    'path_matrices', {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathMatrixMarks_mex'}, ...
      {'P', [ones(3, 4) zeros(3, 1); zeros(2, 5)], ...
       'B', [true(3, 4) false(3, 1); false(2, 5)], ...
       'S', [ones(3, 4) zeros(3, 1); zeros(2, 5)]}
    'pag_queries', {'pathMatrixMarks_mex', 'hasPathMarks_mex', 'possiblePathsFrom_mex', 'possiblePathsTo_mex', ...
                    'hasPath_mex', 'hasPathCsc_mex'}, ...
      {'P', [zeros(1, 5); 0 0 1 1 0; 0 0 0 1 0; zeros(2, 5)], ...
       'De', logical([1; 1; 1; 1; 0]), 'An', logical([1; 1; 1; 1; 0]), ...
       'AnAvoidingB', logical([0; 0; 1; 1; 0]), ...
       'possible', [0 1 0 0 0; 0 0 1 0 0; 0 0 0 1 0; zeros(2, 5)]}
    'independence_oracle', {'dSeparated_mex', 'mSeparated_mex'}, ...
      {'skeleton', logical([0 0 1 0 0 0; 0 0 1 0 0 0; 1 1 0 1 1 0; 0 0 1 0 0 1; 0 0 1 0 0 1; 0 0 0 1 1 0]), ...
       'sepsetAB', zeros(1, 0), 'confounded', [true false]}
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

  % As documented: the header's lines for a build in place, run in a fresh
  % Octave from a stand-in repository root (its examples/, and mex/ holding
  % the plug-ins built for this suite). The package's lines are run by
  % tests/package/check_package.sh.
  built = fileparts(which('pathMatrix_mex'));
  if isempty(built)
    tally('fail', 'examples as documented', 'plug-ins not built');
  else
    run_as_documented(folder, built, examples(:, 1));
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

function run_as_documented(folder, built, names)
% Each example in an Octave of its own, so that no example's lines help another.
  repo = tempname();
  mkdir(repo);
  copyfile(folder, fullfile(repo, 'examples'));
  copyfile(built, fullfile(repo, 'mex'));
  octave = fullfile(OCTAVE_HOME(), 'bin', 'octave-cli');
  for k = 1:numel(names)
    label = ['example ' names{k} ' as documented'];
    header = fileread(fullfile(folder, [names{k} '.m']));
    documented = regexp(header, 'after build_mex:\n%   (addpath\([^\n]*)\n%   (run\([^\n]*)\n', 'tokens', 'once');
    if isempty(documented)
      tally('fail', label, 'no addpath and run lines after "after build_mex:"');
      continue;
    end
    fid = fopen(fullfile(repo, 'documented.m'), 'w');
    fprintf(fid, '%s\n', documented{:}, 'printf(''ran\n'');');
    fclose(fid);
    [status, output] = system(sprintf('cd "%s" && "%s" -H --no-gui --norc documented.m 2>&1', repo, octave));
    if status == 0 && ~isempty(regexp(output, '^ran$', 'lineanchors', 'once'))
      tally('pass', label);
    else
      tally('fail', label, output);
    end
  end
  confirm_recursive_rmdir(false, 'local');
  rmdir(repo, 's');
end
