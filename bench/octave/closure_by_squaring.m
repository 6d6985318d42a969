function P = closure_by_squaring(E)
% CLOSURE_BY_SQUARING  The transitive closure of a logical edge matrix E
% (P(r, s) true when r reaches s along one or more edges), as an Octave user
% writes it with matrix products: P = E, then P = P | P*P until nothing
% changes. The products run in double precision (BLAS); each one doubles the
% longest path length covered. next holds P, so an equal count means no change.
  P = logical(E);
  while true
    next = P | (P * P);
    if nnz(next) == nnz(P)
      return;
    end
    P = next;
  end
end
