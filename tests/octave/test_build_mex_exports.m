function test_build_mex_exports()
% build_mex in Octave exports mexFunction (and the host's marks) alone with
% the options the system's linker takes: a version script on Linux, with its
% plain names that the plug-in lacks refused; Apple's exported-symbols list
% on macOS. Without a Mac this is checked with stand-ins ahead of Octave's own
% ismac and mkoctfile: they record every call build_mex makes and compile
% nothing. The real build on Linux is what the rest of the suite runs.
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
  map = {['-Wl,--version-script=' fullfile(root, 'cmake', 'mexFunction.map')], '-Wl,--no-undefined-version'};
  apple = {['-Wl,-exported_symbols_list,' fullfile(root, 'cmake', 'mexFunction.exports')]};
  systems = {
    'macOS', true,  apple, map
    'Linux', false, map,   apple
  };
  for s = 1:size(systems, 1)
    [label, mac, wanted, unwanted] = systems{s, :};
    calls = recorded_calls(root, mac);
    links = calls(cellfun(@(c) any(strcmp(c, '--mex')), calls));
    if isempty(links)
      tally('fail', ['build_mex exports on ' label], 'no plug-in linked');
      continue;
    end
    ok = cellfun(@(c) all(cellfun(@(w) sum(strcmp(c, w)) == 1, wanted)) && ~any(ismember(c, unwanted)), links);
    if all(ok)
      tally('pass', ['build_mex exports on ' label ': ' strjoin(wanted, ' ')]);
    else
      tally('fail', ['build_mex exports on ' label], ...
            ['a link without ' strjoin(wanted, ' ') ' alone: ' strjoin(links{find(~ok, 1)}, ' ')]);
    end
  end
end

function calls = recorded_calls(root, mac)
  standins = tempname();
  out = tempname();
  mkdir(standins);
  fid = fopen(fullfile(standins, 'ismac.m'), 'w');
  fprintf(fid, 'function tf = ismac()\n  tf = %s;\nend\n', mat2str(mac));
  fclose(fid);
  % -p AR: an archiver that succeeds; otherwise record the call and leave
  % an empty target behind, as a build would leave the file.
  fid = fopen(fullfile(standins, 'mkoctfile.m'), 'w');
  fprintf(fid, '%s\n', ...
    'function [output, status] = mkoctfile(varargin)', ...
    '  global graphmexRecordedCalls', ...
    '  output = ''''; status = 0;', ...
    '  if nargin == 2 && strcmp(varargin{1}, ''-p'')', ...
    '    output = ''true''; return;', ...
    '  end', ...
    '  graphmexRecordedCalls{end + 1} = varargin;', ...
    '  at = find(strcmp(varargin, ''-o''), 1);', ...
    '  if ~isempty(at)', ...
    '    fclose(fopen(varargin{at + 1}, ''w''));', ...
    '  end', ...
    'end');
  fclose(fid);
  global graphmexRecordedCalls
  graphmexRecordedCalls = {};
  state = warning('off', 'Octave:shadowed-function');
  addpath(standins);
  clear ismac mkoctfile
  try
    evalc('build_mex(out)');
  catch err
    tally('fail', 'build_mex with stand-ins', err.message);
  end
  rmpath(standins);
  clear ismac mkoctfile
  warning(state);
  calls = graphmexRecordedCalls;
  clear global graphmexRecordedCalls
  confirm_recursive_rmdir(false, 'local');
  rmdir(standins, 's');
  if exist(out, 'dir')
    rmdir(out, 's');
  end
end
