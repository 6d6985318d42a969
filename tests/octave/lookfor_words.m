function words = lookfor_words()
% LOOKFOR_WORDS  The words researchers look for, and the functions lookfor
% must find for each: held by test_help.m on the help files in place and by
% tests/package/check_package.sh on the installed package, whose index keeps
% only the first 80 characters of each summary line.
  words = {
    'reachability',            {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex', 'pathsFrom_mex', 'pathsTo_mex'}
    'transitive closure',      {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex'}
    'closure',                 {'pathMatrix_mex', 'pathMatrixBool_mex', 'pathMatrixCsc_mex'}
    'path',                    {'pathMatrix_mex', 'hasPath_mex', 'hasPathCsc_mex', 'hasPathMarks_mex'}
    'ancestor',                {'pathMatrixMarks_mex', 'hasPath_mex', 'hasPathCsc_mex', 'hasPathMarks_mex', 'pathsTo_mex', 'pathsToMarks_mex'}
    'descendant',              {'hasPath_mex', 'hasPathCsc_mex', 'pathsFrom_mex', 'pathsFromMarks_mex'}
    'partial ancestral graph', {'pathMatrixMarks_mex'}
    'ancestral',               {'pathMatrixMarks_mex'}
    'PAG',                     {'pathMatrixMarks_mex', 'hasPathMarks_mex', 'pathsFromMarks_mex', 'pathsToMarks_mex', 'possiblePathsFrom_mex', 'possiblePathsTo_mex'}
    'possible descendants',    {'possiblePathsFrom_mex'}
    'possible ancestors',      {'possiblePathsTo_mex'}
    'semi-directed',           {'possiblePathsFrom_mex', 'possiblePathsTo_mex'}
    'edge mark',               {'pathMatrixMarks_mex', 'hasPathMarks_mex', 'pathsFromMarks_mex', 'pathsToMarks_mex'}
    'edge marks',              {'pathMatrixMarks_mex', 'hasPathMarks_mex', 'pathsFromMarks_mex', 'pathsToMarks_mex'}
    'set of nodes',            {'pathsFrom_mex', 'pathsTo_mex', 'pathsFromMarks_mex', 'pathsToMarks_mex'}
    'separation',              {'dSeparated_mex', 'dConnected_mex', 'mSeparated_mex', 'mConnected_mex'}
    'independence',            {'dSeparated_mex', 'dConnected_mex', 'mSeparated_mex', 'mConnected_mex'}
    'd-separation',            {'dSeparated_mex', 'dConnected_mex'}
    'm-separation',            {'mSeparated_mex', 'mConnected_mex'}
    'subscripts',              {'coordsToLinear_mex', 'linearToCoords_mex'}
    'linear indices',          {'coordsToLinear_mex', 'linearToCoords_mex'}
    'counts',                  {'count'}
  };
end
