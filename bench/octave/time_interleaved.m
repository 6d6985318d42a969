function [seconds, first] = time_interleaved(fns, rounds, minBatch, settle)
% TIME_INTERLEAVED  Median seconds of one call of each function handle in fns.
%   [SECONDS, FIRST] = TIME_INTERLEAVED(FNS, ROUNDS, MINBATCH) calls each
%   handle once untimed (loading plug-ins; FIRST{f} keeps that result), then
%   times ROUNDS rounds. A round times each handle over one batch of calls,
%   batches of at least MINBATCH seconds (one call when a call takes longer,
%   or a millisecond or more), and the order of the handles rotates from
%   round to round, so that a slow spell of a shared machine falls on all of
%   them alike. SECONDS(f) is the median over the rounds of the time per
%   call. A batch's last result is dropped outside the timed part; within a
%   batch each result lives until the next call has returned, and two large
%   results at once make the heap take a fresh block once a batch, whose page
%   faults would fall on each call by the length of its batch, not by what it
%   does: so a call of a millisecond or more is timed alone, which costs it
%   nothing measurable on the clock.
%
%   An entry of FNS may also be a pair {SETUP, FN}: before every call, SETUP()
%   returns a cell of fresh inputs, untimed, and FN(inputs{:}) is timed. Octave
%   keeps the index conversion of an array that served as an index, so a call
%   that indexes with its inputs gets faster when handed the same arrays again;
%   fresh inputs time the call as a user's first call on the data.
%
%   TIME_INTERLEAVED(FNS, ROUNDS, MINBATCH, true) makes one untimed call of
%   the same handle before each timed batch, so that the batch meets the heap
%   as its own calls leave it, not as the previous contender left it: a call
%   that frees a large block lets glibc hand back or keep memory, and the next
%   large allocation pays page faults or not accordingly.
  if nargin < 4
    settle = false;
  end
  count = numel(fns);
  first = cell(1, count);
  batch = ones(1, count);
  for f = 1:count
    start = tic;
    first{f} = call(fns{f});
    warm = toc(start);
    if warm < minBatch
      [~, once] = timed_call(fns{f});
      if once < 1e-3
        batch(f) = min(1000, ceil(minBatch / max(once, 1e-7)));
      end
    end
  end
  perCall = zeros(rounds, count);
  for r = 1:rounds
    for f = circshift(1:count, [0, -(r - 1)])
      if settle
        timed_call(fns{f});
      end
      total = 0;
      if iscell(fns{f})
        for b = 1:batch(f)
          [~, once] = timed_call(fns{f});
          total = total + once;
        end
      else
        fn = fns{f};
        start = tic;
        for b = 1:batch(f)
          out = fn();  %#ok<NASGU>
        end
        total = toc(start);
        clear out;
      end
      perCall(r, f) = total / batch(f);
    end
  end
  seconds = median(perCall, 1);
end

function out = call(entry)
  if iscell(entry)
    inputs = entry{1}();
    out = entry{2}(inputs{:});
  else
    out = entry();
  end
end

function [done, seconds] = timed_call(entry)
% One timed call; its result is freed after the clock stops.
  inputs = {};
  fn = entry;
  if iscell(entry)
    inputs = entry{1}();
    fn = entry{2};
  end
  start = tic;
  out = fn(inputs{:});  %#ok<NASGU>
  seconds = toc(start);
  clear out;
  done = true;
end
