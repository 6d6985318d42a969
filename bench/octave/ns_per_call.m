function ns = ns_per_call(statements, vars, calls, batches)
% NS_PER_CALL  Median nanoseconds per pass of each statement, run in a loop.
%   NS = NS_PER_CALL(STATEMENTS, VARS, CALLS, BATCHES) runs each statement (a
%   cell of code strings such as 'h_ = hasPath_mex(G, x, y)') in a loop of
%   CALLS passes, BATCHES times, and returns for each the median over the
%   batches of the time per pass. The loop names the function directly, as a
%   user's loop would, with no function handle in between. The fields of the
%   struct VARS become variables of the loop's workspace, k_ counts the passes
%   (1..CALLS), and names ending in an underscore are this function's own. The
%   statements take turns within each batch, in an order that rotates from
%   batch to batch, so that a slow spell of a shared machine falls on all.
  names_ = fieldnames(vars);
  for v_ = 1:numel(names_)
    eval(sprintf('%s = vars.%s;', names_{v_}, names_{v_}));
  end
  count_ = numel(statements);
  loops_ = cell(1, count_);
  for s_ = 1:count_
    loops_{s_} = sprintf('for k_ = 1:%d\n  %s;\nend', calls, statements{s_});
    k_ = 1;
    eval([statements{s_} ';']);  % loads the plug-in before the timing
  end
  perPass_ = zeros(batches, count_);
  for b_ = 1:batches
    for s_ = circshift(1:count_, [0, -(b_ - 1)])
      start_ = tic;
      eval(loops_{s_});
      perPass_(b_, s_) = toc(start_) / calls;
    end
  end
  ns = 1e9 * median(perPass_, 1);
end
