function R = connected_by_moralization(directed, bidirected, undirected, x, z)
% CONNECTED_BY_MORALIZATION  The nodes outside X and Z that are not
% separated from X given Z by SEPARATED_BY_MORALIZATION, as an n-by-1
% logical column: what dConnected_mex and mConnected_mex return.
  n = rows(directed);
  R = false(n, 1);
  for v = setdiff(1:n, [x(:); z(:)]')
    R(v) = ~separated_by_moralization(directed, bidirected, undirected, x, v, z);
  end
end
