function P = reference_closure(E)
% REFERENCE_CLOSURE  Transitive closure (no reflexive part) of a logical edge
% matrix by repeated boolean products: P(r, c) is 1 when r reaches c.
  n = size(E, 1);
  E = double(E ~= 0);
  P = E;
  for step = 1:n
    next = double((P + P * E) > 0);
    if isequal(next, P)
      break;
    end
    P = next;
  end
end
