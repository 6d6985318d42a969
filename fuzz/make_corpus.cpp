// Writes the seed corpus of every deliverable into DIR/<name>/: the cases the
// library documents, its refusals, and inputs at the limits, each as one call
// in the fuzz input format. Every seed is decoded once more to check that it
// reads back as the call it stands for.
// Usage: fuzz_make_corpus DIR
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "input_decoder.hpp"
#include "input_format.hpp"

namespace {

using fuzzinput::SeedWriter;
using standin::ClassId;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The name becomes the file name inside the deliverable's directory, so two seeds with one name
// leave just the later one on disk. The inputs field repeats the count given to SeedWriter; main
// compares it with the count the decoder reports, which catches a builder that wrote too few or
// too many values.
struct Seed {
  std::string name;
  SeedWriter call;
  std::size_t inputs;
};

// Column-major 3-by-3 graphs of the documented examples.
const std::vector<double> kChain = {0, 0, 0, 1, 0, 0, 0, 1, 0};     // 1 -> 2 -> 3
// Entry r + 3 * c, counted from 0, is the edge from node r+1 to node c+1. Here index 3 is 1 -> 2,
// index 7 is 2 -> 3, and index 2 (row 3, column 1) is 3 -> 1.
const std::vector<double> kCycle = {0, 0, 1, 1, 0, 0, 0, 1, 0};     // 1 -> 2 -> 3 -> 1
const std::vector<double> kSelfLoop = {0, 0, 0, 0, 1, 0, 0, 0, 0};  // 2 -> 2
// Entry (r, c) holds the mark at c on the edge between r and c: 1 a circle, 2 an arrowhead, 3 a
// tail. An edge therefore takes two entries: (1,2) = 2 with (2,1) = 3 reads 1 -> 2, and (2,3) = 2
// with (3,2) = 1 reads 2 o-> 3.
const std::vector<double> kMarks = {0, 3, 0, 2, 0, 1, 0, 2, 0};     // 1 -> 2, 2 o-> 3
const std::vector<double> kMarksDirected = {0, 3, 0, 2, 0, 3, 0, 2, 0};
// The same two arrows as kMarksDirected, closed by (3,1) = 2 and (1,3) = 3, which is 3 -> 1.
const std::vector<double> kMarksCycle = {0, 3, 2, 2, 0, 3, 3, 2, 0};
const std::vector<double> kPossDe = {0, 3, 0, 2, 0, 3, 0, 3, 0};  // a -> b -- c, pcalg's example

// A file-name-safe label for a value: 1.9 -> "1.9", -1 -> "minus1", NaN -> "nan".
std::string label(double v) {
  // NaN and the infinities are named by hand, since the text printf gives for them can differ
  // between C libraries and the file names should not.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "minus_inf";
  char text[40];
  // Fifteen significant digits print 1.9 as "1.9", where seventeen would show its rounding tail.
  // Values that agree in those digits get the same label, so they must not meet under one prefix.
  std::snprintf(text, sizeof text, "%.15g", std::fabs(v));
  // The sign bit is tested rather than v < 0, because -0.0 < 0 is false: this way 0.0 becomes "0"
  // and -0.0 becomes "minus0", and the two seeds keep separate files.
  return (std::signbit(v) ? "minus" : "") + std::string(text);
}

// Each double is converted to a byte, so entries must be whole numbers from 0 to 255; converting a
// NaN this way is undefined. Marks pass through as 2 and 3.
std::vector<std::uint8_t> pattern(const std::vector<double>& g) { return {g.begin(), g.end()}; }

// A fixed pseudo-random 0/1 graph and a long chain, for depth and breadth.
std::vector<double> scattered(std::size_t n) {
  std::vector<double> g(n * n);
  std::uint32_t state = 12345;
  // A linear congruential generator with a fixed start: unsigned arithmetic wraps modulo 2^32, so
  // each run builds the same graph. The edge test uses the upper 16 bits, as the low bits of such
  // a generator repeat after short periods. About one entry in seven becomes an edge, and the
  // diagonal is not spared, so self-loops can occur.
  for (double& e : g) {
    state = state * 1103515245u + 12345u;
    e = (state >> 16) % 7 == 0 ? 1.0 : 0.0;
  }
  return g;
}
// Links node r+1 to node r+2 in column-major order; n = 3 sets indices 3 and 7, as in kChain. The
// edge value is a parameter so that mark graphs can put an arrowhead here and then fill the
// mirrored entries themselves.
std::vector<double> longChain(std::size_t n, double edge = 1.0) {
  std::vector<double> g(n * n, 0.0);
  // Written as r + 1 < n because n - 1 would wrap to a huge value for n = 0.
  for (std::size_t r = 0; r + 1 < n; ++r) g[r + n * (r + 1)] = edge;
  return g;
}

// nrhs is the number of inputs the target function takes. The graph goes first and the scalar 1
// fills the other places, so the graph is the one unusual input of the call. The logical flag
// changes just the class of the 0-by-0 graph.
std::vector<Seed> graphShapes(int nrhs, bool logical) {
  // The misuses every graph function refuses alike; the query seeds add nodes.
  std::vector<Seed> seeds;
  auto add = [&](const std::string& name, const std::function<void(SeedWriter&)>& graph) {
    SeedWriter w(nrhs);
    graph(w);
    // Starts at 1 because the graph callback has already written input 0. A callback must write
    // exactly one input, or the count no longer matches nrhs.
    for (int k = 1; k < nrhs; ++k) w.scalar(1);
    seeds.push_back({name, w, static_cast<std::size_t>(nrhs)});
  };
  add("not_square", [](SeedWriter& w) {
    w.doubles(2, 3);
  });
  add("three_dims", [](SeedWriter& w) {
    w.doubles({2, 2, 2}, {});
  });
  // mxGetN multiplies the dimensions after the first, so 2-by-1-by-2 reports M = 2 and N = 1 * 2 =
  // 2. A test of M against N sees a square; the number of dimensions is what tells it apart.
  add("three_dims_square_as_seen", [](SeedWriter& w) {
    w.doubles({2, 1, 2}, {0, 1, 1, 0});
  });
  add("sparse_double", [](SeedWriter& w) {
    w.sparse(3, 3, pattern(kChain));
  });
  add("sparse_logical", [](SeedWriter& w) {
    w.sparse(3, 3, pattern(kChain), true);
  });
  // After the pattern come the logical flag, the value given to the stored entries and the complex
  // flag, so this is a double matrix with one complex entry at (1,2).
  add("sparse_complex", [](SeedWriter& w) {
    w.sparse(2, 2, {0, 0, 1, 0}, false, 1.0, true);
  });
  add("sparse_not_square", [](SeedWriter& w) {
    w.sparse(2, 3, {});
  });
  add("dense_logical", [](SeedWriter& w) {
    w.logicals({3, 3}, pattern(kChain));
  });
  add("single", [](SeedWriter& w) {
    w.zeros(ClassId::Single, {2, 2});
  });
  add("int32", [](SeedWriter& w) {
    w.zeros(ClassId::Int32, {2, 2});
  });
  add("int8", [](SeedWriter& w) {
    w.zeros(ClassId::Int8, {2, 2});
  });
  add("uint64", [](SeedWriter& w) {
    w.zeros(ClassId::UInt64, {2, 2});
  });
  add("char", [](SeedWriter& w) {
    w.zeros(ClassId::Char, {3, 3});
  });
  add("complex", [](SeedWriter& w) {
    w.doubles({2, 2}, {0, 0, 1, 0}, {0, 1, 0, 0});
  });
  // The 0-by-0 graph takes the class its function works on, so that the seed is about emptiness
  // and not about a wrong class.
  add("empty_0x0", [&](SeedWriter& w) {
    logical ? w.logicals({0, 0}) : w.doubles(0, 0);
  });
  add("empty_0x3", [](SeedWriter& w) {
    w.doubles(0, 3);
  });
  // With no rows there are no elements to store, however many columns are claimed. Cut to 32 bits,
  // 2^32 becomes 0, and the matrix would pass for a square 0-by-0 one.
  add("empty_0x2to32", [](SeedWriter& w) {
    w.doubles(0, std::uint64_t{1} << 32);
  });
  // 2^31 is the first size that does not fit a signed 32-bit integer.
  add("empty_2to31x0", [](SeedWriter& w) {
    w.doubles(0x80000000u, 0);
  });
  // N is 0 * (2^53 + 1) = 0, so M and N both look like an empty square although there are three
  // dimensions. 2^53 + 1 is also the first whole number a double cannot hold.
  add("empty_0x0x2to53", [](SeedWriter& w) {
    w.doubles({0, 0, (std::uint64_t{1} << 53) + 1}, {});
  });
  return seeds;
}

// Covers the counts from 0 to kMaxInputs except the required one. Each input is a valid 3-by-3
// chain, which leaves the count as the thing that is off.
void addCountSeeds(std::vector<Seed>& seeds, int required, const std::string& prefix) {
  // Too few and too many inputs.
  for (int nrhs = 0; nrhs <= fuzzinput::kMaxInputs; ++nrhs) {
    if (nrhs == required) continue;
    SeedWriter w(nrhs);
    for (int k = 0; k < nrhs; ++k) w.doubles(3, 3, kChain);
    seeds.push_back({prefix + "inputs_" + std::to_string(nrhs), w, static_cast<std::size_t>(nrhs)});
  }
}

// The kind picks the storage of the graph: "bool" for logical, "csc" for sparse, "marks" for
// doubles holding edge marks. Another value falls through to plain doubles.
std::vector<Seed> pathMatrixSeeds(const std::string& kind) {
  std::vector<Seed> seeds = graphShapes(1, kind == "bool");
  addCountSeeds(seeds, 1, "");
  auto one = [&](const std::string& name, const std::function<void(SeedWriter&)>& graph) {
    SeedWriter w(1);
    graph(w);
    seeds.push_back({name, w, 1});
  };
  if (kind == "bool") {
    one("false", [](SeedWriter& w) {
      w.logicals({1, 1}, {0});
    });
    one("true", [](SeedWriter& w) {
      w.logicals({1, 1}, {1});
    });
    one("chain", [](SeedWriter& w) {
      w.logicals({3, 3}, pattern(kChain));
    });
    one("cycle", [](SeedWriter& w) {
      w.logicals({3, 3}, pattern(kCycle));
    });
    one("self_loop", [](SeedWriter& w) {
      w.logicals({3, 3}, pattern(kSelfLoop));
    });
    one("scattered_16", [](SeedWriter& w) {
      w.logicals({16, 16}, pattern(scattered(16)));
    });
    one("chain_64", [](SeedWriter& w) {
      w.logicals({64, 64}, pattern(longChain(64)));
    });
    // The same zeros and ones as the logical chain but of class double, so the class alone
    // separates the two calls.
    one("double_zero_one", [](SeedWriter& w) {
      w.doubles(3, 3, kChain);
    });
  } else if (kind == "csc") {
    one("no_entries", [](SeedWriter& w) {
      w.sparse(3, 3, {});
    });
    one("chain", [](SeedWriter& w) {
      w.sparse(3, 3, pattern(kChain));
    });
    one("cycle", [](SeedWriter& w) {
      w.sparse(3, 3, pattern(kCycle));
    });
    one("self_loop", [](SeedWriter& w) {
      w.sparse(3, 3, pattern(kSelfLoop));
    });
    // The entry at (1,2) is present in the sparse structure while its value is 0. Code that walks
    // the structure meets an entry here that code testing values would pass over.
    one("stored_zero", [](SeedWriter& w) {
      w.sparse(2, 2, {0, 0, 1, 0}, false, 0.0);
    });
    one("stored_nan", [](SeedWriter& w) {
      w.sparse(2, 2, {0, 0, 1, 0}, false, kNaN);
    });
    one("logical_cycle", [](SeedWriter& w) {
      w.sparse(3, 3, pattern(kCycle), true);
    });
    one("sparse_0x0", [](SeedWriter& w) {
      w.sparse(0, 0, {});
    });
    one("scattered_16", [](SeedWriter& w) {
      w.sparse(16, 16, pattern(scattered(16)));
    });
    one("chain_64", [](SeedWriter& w) {
      w.sparse(64, 64, pattern(longChain(64)));
    });
    one("dense_double", [](SeedWriter& w) {
      w.doubles(3, 3, kChain);
    });
  } else if (kind == "marks") {
    one("worked_example", [](SeedWriter& w) {
      w.doubles(3, 3, kMarks);
    });
    one("worked_example_directed", [](SeedWriter& w) {
      w.doubles(3, 3, kMarksDirected);
    });
    one("directed_cycle", [](SeedWriter& w) {
      w.doubles(3, 3, kMarksCycle);
    });
    // Both entries are 2, an arrowhead at each end: 1 <-> 2.
    one("arrowheads_both_ends", [](SeedWriter& w) {
      w.doubles(2, 2, {0, 2, 2, 0});
    });
    // Index 2 is (1,2) = 2, the arrowhead at node 2; index 1 is (2,1), where the tail's 3 is
    // replaced by NaN.
    one("nan_for_tail", [](SeedWriter& w) {
      w.doubles(2, 2, {0, kNaN, 2, 0});
    });
    // The literal is the next double above 2, so an exact comparison and one with a tolerance
    // disagree about whether it is an arrowhead.
    one("near_two", [](SeedWriter& w) {
      w.doubles(2, 2, {0, 3, 2.0000000000000004, 0});
    });
    one("one_by_one_nan", [](SeedWriter& w) {
      w.scalar(kNaN);
    });
    one("chain_64", [](SeedWriter& w) {
      std::vector<double> g = longChain(64, 2.0);
      // Fills the tail of each edge: (r, r+1) already holds 2, and (r+1, r) = 3 completes r ->
      // r+1. Without it the arrowheads would have no partner entry.
      for (std::size_t r = 0; r + 1 < 64; ++r) g[(r + 1) + 64 * r] = 3.0;
      w.doubles(64, 64, g);
    });
  } else {
    for (double v : {0.0, -0.0, 7.0, -2.0, kInf, kNaN}) {
      SeedWriter w(1);
      w.scalar(v);
      seeds.push_back({"one_by_one_" + label(v), w, 1});
    }
    one("chain", [](SeedWriter& w) {
      w.doubles(3, 3, kChain);
    });
    one("cycle", [](SeedWriter& w) {
      w.doubles(3, 3, kCycle);
    });
    one("self_loop", [](SeedWriter& w) {
      w.doubles(3, 3, kSelfLoop);
    });
    // NaN compares unequal to 0, so a test for nonzero takes it as an edge, while tests such as >
    // 0 do not.
    one("nan_edge", [](SeedWriter& w) {
      w.doubles(2, 2, {0, 0, kNaN, 0});
    });
    // Index 1 is (2,1) = -3 and index 2 is (1,2) = 0.5, two nonzero entries that make a cycle.
    // Converted to an integer, 0.5 would turn into 0 and its edge would be lost.
    one("fractional_negative_edges", [](SeedWriter& w) {
      w.doubles(2, 2, {0, -3, 0.5, 0});
    });
    one("scattered_16", [](SeedWriter& w) {
      w.doubles(16, 16, scattered(16));
    });
    one("chain_64", [](SeedWriter& w) {
      w.doubles(64, 64, longChain(64));
    });
  }
  return seeds;
}

// Node numbers at every boundary of a 3-node graph, in the x and in the y slot.
const std::vector<double> kNodeValues = {1,    2,   3,           1.9,  kNaN, kInf,         -kInf,
                                         -1,   0,   0.5,         -0.5, 4,    2147483648.0, 9007199254740992.0,
                                         -0.0, 3.5, 2147483647.0};

std::vector<Seed> querySeeds(const std::string& kind) {
  std::vector<Seed> seeds = graphShapes(3, false);
  addCountSeeds(seeds, 3, "");
  // Wraps one 3-by-3 graph in the storage of this kind. Sparse graphs keep just the positions of
  // the entries, while marks need doubles because their values carry the meaning.
  auto graph = [&](SeedWriter& w, const std::vector<double>& g) {
    if (kind == "csc")
      w.sparse(3, 3, pattern(g));
    else
      w.doubles(3, 3, g);
  };
  // kMarksDirected and kMarksCycle describe the same arrows as kChain and kCycle, so a query name
  // stands for the same question in each kind.
  const std::vector<double>& chain = kind == "marks" ? kMarksDirected : kChain;
  const std::vector<double>& cycle = kind == "marks" ? kMarksCycle : kCycle;
  // Puts each of the 17 values once in x and once in y, with the valid node 3 in the other slot,
  // which makes 34 seeds. Truncation takes 1.9 to node 1 but 0.5 and -0.5 to 0; 4 is the first
  // number past the graph; 2147483647 and 2147483648 lie on either side of the signed 32-bit
  // limit.
  for (double v : kNodeValues) {
    for (int slot = 0; slot < 2; ++slot) {
      SeedWriter w(3);
      graph(w, chain);
      w.scalar(slot == 0 ? v : 3.0);
      w.scalar(slot == 0 ? 3.0 : v);
      seeds.push_back({std::string(slot == 0 ? "x_" : "y_") + label(v), w, 3});
    }
  }
  auto query = [&](const std::string& name, const std::vector<double>& g, double x, double y) {
    SeedWriter w(3);
    graph(w, g);
    w.scalar(x);
    w.scalar(y);
    seeds.push_back({name, w, 3});
  };
  // Node 3 is reached through node 2 and not by a direct edge; the next query asks the way back,
  // against the arrows.
  query("chain_1_3", chain, 1, 3);
  query("chain_3_1", chain, 3, 1);
  // Start and end are the same node, so a path exists through the cycle 2 -> 3 -> 1 -> 2, in
  // contrast to the self-loop of the next query, which is a single edge.
  query("cycle_2_2", cycle, 2, 2);
  query("self_loop_2_2", kSelfLoop, 2, 2);
  if (kind == "marks") query("worked_example_1_3", kMarks, 1, 3);
  if (kind == "dense") {
    for (double v : {2.0, 0.5, -1.0, kInf, kNaN})
      query("edge_value_" + label(v), {0, 0, v, 0, 0, 0, 0, 0, 0}, 1, 2);
  }
  {
    SeedWriter w(3);  // x = [1 2] asks for node 1
    graph(w, chain);
    w.doubles(1, 2, {1, 2});
    w.scalar(3);
    seeds.push_back({"x_row", w, 3});
  }
  for (ClassId id : {ClassId::Int32, ClassId::Logical, ClassId::Single}) {
    SeedWriter w(3);
    graph(w, chain);
    w.zeros(id, {1, 1});
    w.scalar(3);
    seeds.push_back({"x_class_" + std::to_string(static_cast<int>(id)), w, 3});  // ClassId number
  }
  {
    SeedWriter w(3);
    graph(w, chain);
    w.doubles(0, 0);
    w.scalar(3);
    seeds.push_back({"x_empty", w, 3});
  }
  {
    SeedWriter w(3);
    graph(w, chain);
    w.doubles({1, 1}, {1}, {2});  // complex x
    w.scalar(3);
    seeds.push_back({"x_complex", w, 3});
  }
  {
    // In a graph of size 0 even node 1, otherwise the lowest valid number, is past the end.
    SeedWriter w(3);
    kind == "csc" ? w.sparse(0, 0, {}) : w.doubles(0, 0);
    w.scalar(1);
    w.scalar(1);
    seeds.push_back({"no_nodes", w, 3});
  }
  {
    // The only path from 1 to 64 runs through all 63 edges, which makes this the deepest search
    // among the queries.
    SeedWriter w(3);
    if (kind == "csc")
      w.sparse(64, 64, pattern(longChain(64)));
    else if (kind == "marks") {
      std::vector<double> g = longChain(64, 2.0);
      for (std::size_t r = 0; r + 1 < 64; ++r) g[(r + 1) + 64 * r] = 3.0;
      w.doubles(64, 64, g);
    } else
      w.doubles(64, 64, longChain(64));
    w.scalar(1);
    w.scalar(64);
    seeds.push_back({"chain_64", w, 3});
  }
  return seeds;
}

// Builds a two-input call. The callbacks run in argument order and each must write one input,
// since that order is the order of the inputs.
Seed pair(const std::string& name, const std::function<void(SeedWriter&)>& first,
          const std::function<void(SeedWriter&)>& second) {
  SeedWriter w(2);
  first(w);
  second(w);
  return {name, w, 2};
}

// The values are captured by copy: the returned function is called after this parameter is gone,
// so a reference would dangle.
std::function<void(SeedWriter&)> row(std::vector<double> values) {
  return [values](SeedWriter& w) {
    w.doubles(1, values.size(), values);
  };
}
std::function<void(SeedWriter&)> column(std::vector<double> values) {
  return [values](SeedWriter& w) {
    w.doubles(values.size(), 1, values);
  };
}
std::function<void(SeedWriter&)> empty(mwSize m, mwSize n) {
  return [m, n](SeedWriter& w) {
    w.doubles(m, n);
  };
}
// An m-by-n array of zeros, for seeds whose point is the class and not the contents.
std::function<void(SeedWriter&)> typed(ClassId id, mwSize m, mwSize n) {
  return [id, m, n](SeedWriter& w) {
    w.zeros(id, {m, n});
  };
}

// The set searches: the misuses of every graph function, the documented
// cycle and self-loop rule on each stored form, and node sets at every
// boundary of a 3-node graph.
std::vector<Seed> setSeeds(const std::string& kind) {
  std::vector<Seed> seeds = graphShapes(2, false);
  addCountSeeds(seeds, 2, "");
  using Graph = std::function<void(SeedWriter&)>;
  // The first graph in either branch has to stay the three-node chain, because the node boundary
  // seeds further down take graphs[0] as their valid graph.
  std::vector<std::pair<std::string, Graph>> graphs;
  if (kind == "marks") {
    graphs.push_back({"chain", [](SeedWriter& w) {
                        w.doubles(3, 3, kMarksDirected);
                      }});
    graphs.push_back({"cycle", [](SeedWriter& w) {
                        w.doubles(3, 3, kMarksCycle);
                      }});
    graphs.push_back({"worked_example", [](SeedWriter& w) {
                        w.doubles(3, 3, kMarks);
                      }});
    graphs.push_back({"arrowheads_both_ends", [](SeedWriter& w) {
                        w.doubles(2, 2, {0, 2, 2, 0});
                      }});
    graphs.push_back({"chain_64", [](SeedWriter& w) {
                        std::vector<double> g = longChain(64, 2.0);
                        for (std::size_t r = 0; r + 1 < 64; ++r) g[(r + 1) + 64 * r] = 3.0;
                        w.doubles(64, 64, g);
                      }});
    graphs.push_back({"sparse_chain", [](SeedWriter& w) {
                        w.sparseValues(3, kMarksDirected);
                      }});
    graphs.push_back({"sparse_worked_example", [](SeedWriter& w) {
                        w.sparseValues(3, kMarks);
                      }});
    graphs.push_back({"pcalg_possDe", [](SeedWriter& w) {
                        w.sparseValues(3, kPossDe);
                      }});
    // Circles at both ends of each edge, o-o, so no end is settled as an arrowhead or a tail along
    // the whole chain.
    graphs.push_back({"circles_64", [](SeedWriter& w) {
                        std::vector<double> g = longChain(64, 1.0);
                        for (std::size_t r = 0; r + 1 < 64; ++r) g[(r + 1) + 64 * r] = 1.0;
                        w.sparseValues(64, g);
                      }});
    // A logical matrix can say that an entry is set but not whether it is a 2 or a 3, so the marks
    // themselves are lost here.
    graphs.push_back({"sparse_logical", [](SeedWriter& w) {
                        w.sparse(3, 3, pattern(kMarksDirected), true);
                      }});
    graphs.push_back({"logical", [](SeedWriter& w) {
                        w.logicals({3, 3}, pattern(kMarksDirected));
                      }});
  } else {
    graphs.push_back({"dense_chain", [](SeedWriter& w) {
                        w.doubles(3, 3, kChain);
                      }});
    graphs.push_back({"dense_cycle", [](SeedWriter& w) {
                        w.doubles(3, 3, kCycle);
                      }});
    graphs.push_back({"dense_self_loop", [](SeedWriter& w) {
                        w.doubles(3, 3, kSelfLoop);
                      }});
    graphs.push_back({"dense_nan_edge", [](SeedWriter& w) {
                        w.doubles(2, 2, {0, 0, kNaN, 0});
                      }});
    graphs.push_back({"logical_cycle", [](SeedWriter& w) {
                        w.logicals({3, 3}, pattern(kCycle));
                      }});
    graphs.push_back({"sparse_chain", [](SeedWriter& w) {
                        w.sparse(3, 3, pattern(kChain));
                      }});
    graphs.push_back({"sparse_self_loop", [](SeedWriter& w) {
                        w.sparse(3, 3, pattern(kSelfLoop));
                      }});
    graphs.push_back({"sparse_logical_cycle", [](SeedWriter& w) {
                        w.sparse(3, 3, pattern(kCycle), true);
                      }});
    graphs.push_back({"sparse_stored_zero", [](SeedWriter& w) {
                        w.sparse(2, 2, {0, 0, 1, 0}, false, 0.0);
                      }});
    graphs.push_back({"sparse_scattered_16", [](SeedWriter& w) {
                        w.sparse(16, 16, pattern(scattered(16)));
                      }});
    graphs.push_back({"dense_chain_64", [](SeedWriter& w) {
                        w.doubles(64, 64, longChain(64));
                      }});
    graphs.push_back({"sparse_chain_64", [](SeedWriter& w) {
                        w.sparse(64, 64, pattern(longChain(64)));
                      }});
  }
  // These sets name just nodes 1 and 2, because the smallest graphs above have two nodes; a set
  // with node 3 would be out of range there. Paired with each graph, the five sets give 55 seeds
  // for marks and 60 otherwise.
  const std::vector<std::pair<std::string, Graph>> sets = {
      {"first",
       [](SeedWriter& w) {
         w.scalar(1);
       }},
      {"second",
       [](SeedWriter& w) {
         w.scalar(2);
       }},
      {"empty",
       [](SeedWriter& w) {
         w.doubles(0, 0);
       }},
      {"column_with_repeats",
       [](SeedWriter& w) {
         w.doubles(3, 1, {2, 2, 1});
       }},
      {"row_of_both",
       [](SeedWriter& w) {
         w.doubles(1, 2, {2, 1});
       }},
  };
  for (const auto& g : graphs)
    for (const auto& set : sets) seeds.push_back(pair(g.first + "_" + set.first, g.second, set.second));
  const Graph& chain = graphs[0].second;
  // Each value is tried alone and then behind the valid node 1. The second form reaches code that
  // must look past the first element of the set.
  for (double v : kNodeValues) {
    seeds.push_back(pair("node_" + label(v), chain, [v](SeedWriter& w) {
      w.scalar(v);
    }));
    seeds.push_back(pair("second_node_" + label(v), chain, [v](SeedWriter& w) {
      w.doubles(1, 2, {1, v});
    }));
  }
  seeds.push_back(pair("nodes_matrix", chain, [](SeedWriter& w) {
    w.doubles(2, 2, {1, 2, 3, 1});
  }));
  seeds.push_back(pair("nodes_0x3", chain, [](SeedWriter& w) {
    w.doubles(0, 3);
  }));
  // 1-by-1-by-2 reports M = 1 and N = 2, so it looks like a row of two nodes unless the number of
  // dimensions is read.
  seeds.push_back(pair("nodes_three_dims", chain, [](SeedWriter& w) {
    w.doubles({1, 1, 2}, {1, 2});
  }));
  seeds.push_back(pair("nodes_complex", chain, [](SeedWriter& w) {
    w.doubles({1, 1}, {1}, {2});
  }));
  seeds.push_back(pair("nodes_sparse", chain, [](SeedWriter& w) {
    w.sparse(1, 1, {1});
  }));
  for (ClassId id : {ClassId::Int32, ClassId::Logical, ClassId::Single, ClassId::Char})
    seeds.push_back(pair("nodes_class_" + std::to_string(static_cast<int>(id)), chain, [id](SeedWriter& w) {
      w.zeros(id, {1, 1});
    }));
  seeds.push_back(pair(
      "no_nodes_graph",
      [](SeedWriter& w) {
        w.doubles(0, 0);
      },
      [](SeedWriter& w) {
        w.scalar(1);
      }));
  // The counterpart of the seed before it: the graph still has no nodes, but the empty set names
  // none that could be out of range.
  seeds.push_back(pair(
      "no_nodes_graph_empty_set",
      [](SeedWriter& w) {
        w.doubles(0, 0);
      },
      [](SeedWriter& w) {
        w.doubles(0, 0);
      }));
  return seeds;
}

// The separation functions: X, (Y,) Z after the graph. The documented
// examples (collider, chain, fork, a descendant of a collider), the sets
// refused and shared, and for the edge marks every refused entry.
std::vector<Seed> separationSeeds(const std::string& kind, int nrhs) {
  std::vector<Seed> seeds = graphShapes(nrhs, false);
  addCountSeeds(seeds, nrhs, "");
  using Writer = std::function<void(SeedWriter&)>;
  // Writes the graph and then the first nrhs - 1 entries of sets; further entries are ignored. The
  // list must therefore hold at least that many, or the index runs past its end.
  const auto call = [&](const std::string& name, const Writer& graph, const std::vector<Writer>& sets) {
    SeedWriter w(nrhs);
    graph(w);
    for (int k = 0; k + 1 < nrhs; ++k) sets[static_cast<std::size_t>(k)](w);
    seeds.push_back({name, w, static_cast<std::size_t>(nrhs)});
  };
  // 1 -> 3 <- 2, 3 -> 4; in marks 1 <-> 3 too, and 2 -- 4.
  std::vector<double> dag(16, 0.0);
  // Indices 8, 9 and 14 of the 4-by-4 matrix are the entries (1,3), (2,3) and (3,4).
  dag[0 + 4 * 2] = dag[1 + 4 * 2] = dag[2 + 4 * 3] = 1;
  std::vector<double> marks(16, 0.0);
  // Sets both entries of one edge, the mark at c first and the mark at r second. For example,
  // edge(1, 2, 2, 3) gives (2,3) = 2 and (3,2) = 3, which is 2 -> 3.
  const auto edge = [&](std::size_t r, std::size_t c, double atC, double atR) {
    marks[r + 4 * c] = atC;
    marks[c + 4 * r] = atR;
  };
  edge(0, 2, 2, 2);
  edge(1, 2, 2, 3);
  edge(2, 3, 2, 3);
  edge(1, 3, 3, 3);
  std::vector<std::pair<std::string, Writer>> graphs;
  if (kind == "marks") {
    graphs.push_back({"dense", [marks](SeedWriter& w) {
                        w.doubles(4, 4, marks);
                      }});
    graphs.push_back({"sparse", [marks](SeedWriter& w) {
                        w.sparseValues(4, marks);
                      }});
    graphs.push_back({"chain_64", [](SeedWriter& w) {
                        std::vector<double> g = longChain(64, 2.0);
                        for (std::size_t r = 0; r + 1 < 64; ++r) g[(r + 1) + 64 * r] = 3.0;
                        w.sparseValues(64, g);
                      }});
  } else {
    graphs.push_back({"dense", [dag](SeedWriter& w) {
                        w.doubles(4, 4, dag);
                      }});
    graphs.push_back({"logical", [dag](SeedWriter& w) {
                        w.logicals({4, 4}, pattern(dag));
                      }});
    graphs.push_back({"sparse", [dag](SeedWriter& w) {
                        w.sparse(4, 4, pattern(dag));
                      }});
    // The questions below are written for four nodes. On this three-node graph those naming node 4
    // go out of range, while on the 64-node chains node 5 of "bad_node" is an ordinary node.
    graphs.push_back({"cycle", [](SeedWriter& w) {
                        w.doubles(3, 3, kCycle);
                      }});
    graphs.push_back({"sparse_chain_64", [](SeedWriter& w) {
                        w.sparse(64, 64, pattern(longChain(64)));
                      }});
  }
  const auto set = [](std::vector<double> nodes) -> Writer {
    return [nodes](SeedWriter& w) {
      w.doubles(1, nodes.size(), nodes);
    };
  };
  const Writer none = [](SeedWriter& w) {
    w.doubles(0, 0);
  };
  // X, Y, Z; without Y for the three-input functions.
  const std::vector<std::pair<std::string, std::vector<Writer>>> questions = {
      {"collider", {set({1}), set({2}), none}},
      {"given_collider", {set({1}), set({2}), set({3})}},
      {"given_descendant", {set({1}), set({2}), set({4})}},
      {"chain_cut", {set({1}), set({4}), set({3})}},
      {"repeats", {set({1, 1}), set({4, 2}), set({3, 3})}},
      {"empty_x", {none, set({2}), none}},
      {"shared_x_z", {set({1, 2}), set({4}), set({2})}},
      {"shared_y_z", {set({1}), set({4, 3}), set({3})}},
      {"bad_node", {set({1}), set({5}), none}},
      {"fraction", {set({1.5}), set({2}), none}},
  };
  for (const auto& g : graphs)
    for (const auto& q : questions) {
      // Copied because the next line may erase from it, and the question is used again for the
      // next graph.
      std::vector<Writer> sets = q.second;
      // The three-input functions take X and Z, so Y at index 1 is dropped: "given_collider" turns
      // from {1}, {2}, {3} into {1}, {3}.
      if (nrhs == 3) sets.erase(sets.begin() + 1);
      call(g.first + "_" + q.first, g.second, sets);
    }
  // Sets that are valid in the two-node graphs below, so the graph is what each of those calls is
  // about. With three inputs the last one is not written, and {2} takes the place of Z.
  const std::vector<Writer> plain = {set({1}), set({2}), none};
  call("nodes_int32", graphs[0].second,
       {[](SeedWriter& w) {
          w.zeros(ClassId::Int32, {1, 1});
        },
        none, none});
  call("nodes_matrix", graphs[0].second,
       {[](SeedWriter& w) {
          w.doubles(2, 2, {1, 2, 3, 4});
        },
        none, none});
  if (kind == "marks") {
    // Each matrix has a single oddity. "four" has the unknown mark 4 at (2,1), "unmirrored" has 2
    // at (2,1) with nothing at (1,2), and "diagonal" puts a tail on node 1 itself. Each is written
    // dense and sparse, as the two forms store entries differently.
    for (const auto& bad : std::vector<std::pair<std::string, std::vector<double>>>{
             {"circle", {0, 1, 1, 0}},
             {"nan", {0, 3, kNaN, 0}},
             {"four", {0, 4, 3, 0}},
             {"inf", {0, kInf, 2, 0}},
             {"unmirrored", {0, 2, 0, 0}},
             {"diagonal", {3, 0, 0, 0}},
             {"near_two", {0, std::nextafter(2.0, 3.0), 3, 0}},
         }) {
      call(
          "dense_" + bad.first,
          [bad](SeedWriter& w) {
            w.doubles(2, 2, bad.second);
          },
          plain);
      call(
          "sparse_" + bad.first,
          [bad](SeedWriter& w) {
            w.sparseValues(2, bad.second);
          },
          plain);
    }
    call(
        "logical",
        [](SeedWriter& w) {
          w.logicals({2, 2}, {0, 1, 1, 0});
        },
        plain);
    // Both entries of the edge are stored with the value 0, so the structure claims an edge that
    // has no mark at either end.
    call(
        "sparse_stored_zero",
        [](SeedWriter& w) {
          w.sparse(2, 2, {0, 1, 1, 0}, false, 0.0);
        },
        plain);
  }
  return seeds;
}

// Adds the class, sparsity, shape and count cases that both index conversions share. The first
// input is the dimensions and the second the subscripts or indices.
std::vector<Seed> indexShapes(std::vector<Seed> seeds) {
  addCountSeeds(seeds, 2, "");
  seeds.push_back(pair("dims_int32", typed(ClassId::Int32, 1, 3), row({1, 1, 1})));
  seeds.push_back(pair("second_single", row({3, 4, 2}), typed(ClassId::Single, 1, 3)));
  seeds.push_back(pair("second_logical", row({3, 4, 2}), typed(ClassId::Logical, 1, 3)));
  seeds.push_back(pair("second_char", row({3, 4, 2}), typed(ClassId::Char, 1, 3)));
  seeds.push_back(pair(
      "dims_sparse",
      [](SeedWriter& w) {
        w.sparse(1, 3, {1, 1, 1});
      },
      row({1, 1, 1})));
  seeds.push_back(pair("second_sparse", row({3, 4, 2}), [](SeedWriter& w) {
    w.sparse(1, 3, {1, 1, 1});
  }));
  seeds.push_back(pair(
      "dims_complex",
      [](SeedWriter& w) {
        w.doubles({1, 2}, {3, 4}, {1, 1});
      },
      row({1, 1})));
  seeds.push_back(pair(
      "dims_three_dims",
      [](SeedWriter& w) {
        w.doubles({1, 1, 3}, {3, 4, 2});
      },
      row({2, 3, 1})));
  seeds.push_back(pair("dims_0x3", empty(0, 3), row({1, 1, 1})));
  seeds.push_back(pair("dims_1x0", empty(1, 0), row({1})));
  // There are no elements, yet 2^32 columns cut to 32 bits would read as 0; the two seeds after it
  // try the same size on either side of the second input.
  seeds.push_back(pair("dims_0x2to32", empty(0, std::uint64_t{1} << 32), row({1})));
  seeds.push_back(pair("second_0x2to32", row({3, 4}), empty(0, std::uint64_t{1} << 32)));
  seeds.push_back(pair("second_2to32x0", row({3, 4}), empty(std::uint64_t{1} << 32, 0)));
  return seeds;
}

std::vector<Seed> coordsSeeds() {
  std::vector<Seed> s;
  // In a 3-by-4-by-2 array, subscripts (2,3,1) lie at 2 + (3-1)*3 + (1-1)*12 = 8.
  s.push_back(pair("doc_8", row({3, 4, 2}), row({2, 3, 1})));
  // One point per row: read column-major, the rows are (2,3,1), (3,4,2) and (1,1,1), at positions
  // 8, 24 and 1.
  s.push_back(pair("doc_rows", row({3, 4, 2}), [](SeedWriter& w) {
    w.doubles(3, 3, {2, 3, 1, 3, 4, 1, 1, 2, 1});
  }));
  s.push_back(pair("dims_column", column({3, 4, 2}), row({3, 4, 2})));
  // The third subscript exceeds its dimension 2; the plain sum gives 1 + 4*12 = 49, past the 24
  // elements.
  s.push_back(pair("past_dimension", row({3, 4, 2}), row({1, 1, 5})));
  // A subscript of 0 makes the sum 1 + (0-1)*3 = -2, which an unsigned type cannot hold and would
  // wrap.
  s.push_back(pair("negative_wraps", row({3, 4, 2}), row({1, 0, 1})));
  // 65536 + 65535*65536 is exactly 2^32, one more than 32 unsigned bits can hold. The seed after
  // it lowers the first subscript by one and lands on 2^32 - 1, the largest that fits.
  s.push_back(pair("sum_2to32", row({65536, 65536, 7}), row({65536, 65536, 1})));
  s.push_back(pair("sum_below_2to32", row({65536, 65536, 7}), row({65535, 65536, 1})));
  s.push_back(pair("extra_column", row({3, 4, 2}), row({2, 3, 1, 7})));
  // The last dimension plays no part in the strides 1, 3 and 12, so a NaN there matters only to
  // code that checks or converts the dimensions.
  s.push_back(pair("last_dim_nan", row({3, 4, kNaN}), row({2, 3, 1})));
  s.push_back(pair("empty_dims", empty(0, 0), row({2, 3})));
  s.push_back(pair("no_rows", row({3, 4, 2}), empty(0, 3)));
  s.push_back(pair("nan_subscript", row({3, 4}), row({kNaN, 2})));
  s.push_back(pair("nan_dim", row({kNaN, 4}), row({2, 3})));
  s.push_back(pair("fraction_1_1.5", row({3, 4}), row({1, 1.5})));
  s.push_back(pair("fraction_2.7_1", row({3, 4}), row({2.7, 1})));
  s.push_back(pair("fractional_dim", row({2.5, 4}), row({1, 2})));
  // Magnitudes beyond the integer types: 2^32, 2^63 and plus or minus 1e300. Converting a double
  // to an integer type that cannot hold it is undefined in C++.
  s.push_back(pair("huge_values", row({4294967296.0, 1e300}), row({-1e300, 9223372036854775808.0})));
  s.push_back(pair("too_few_columns", row({3, 4, 2}), row({1, 2})));
  s.push_back(pair("subs_three_dims", row({3, 4}), [](SeedWriter& w) {
    w.doubles({2, 1, 2}, {1, 2, 3, 4});
  }));
  return indexShapes(s);
}

std::vector<Seed> linearSeeds() {
  std::vector<Seed> s;
  // The way back from 8: 7 % 3 = 1 gives row 2, 7 / 3 = 2 gives column 3, and 2 / 4 = 0 gives page
  // 1.
  s.push_back(pair("doc_8", row({3, 4, 2}), row({8})));
  s.push_back(pair("doc_column", row({3, 4, 2}), column({8, 24, 1})));
  s.push_back(pair("doc_row", row({3, 4, 2}), row({8, 24, 1})));
  // One past the 24 elements: 24 leaves remainder 0 in the dimensions 3 and 4 and the quotient 2,
  // so taking the remainder in the last dimension too leads back to (1,1,1).
  s.push_back(pair("last_wraps", row({3, 4, 2}), row({25})));
  s.push_back(pair("one_dim_wraps", row({3}), row({7})));
  // 2^32 and 2^32 + 1 cut to 32 bits become 0 and 1, and the latter would pass for a valid index.
  for (double v :
       {0.0, 4294967296.0, kNaN, 0.5, 4294967297.0, -1.0, 1.9, kInf, 9007199254740992.0, 2147483648.0})
    s.push_back(pair("index_" + label(v), row({3, 4, 2}), row({v})));
  // Shares index 5 with the next seed, whose first dimension is 2 instead of 2.5, so the pair
  // shows what becomes of the fraction.
  s.push_back(pair("fractional_dim", row({2.5, 4}), row({5})));
  s.push_back(pair("whole_dims", row({2, 4}), row({5})));
  s.push_back(pair("empty_dims", empty(0, 0), row({5, 6})));
  s.push_back(pair("empty_ind", row({3, 4, 2}), empty(0, 0)));
  // A dimension of 0 leads to a division by zero if it is used as a divisor. The next seed keeps
  // the dimension but has no index, so nothing needs dividing.
  s.push_back(pair("zero_dim", row({0, 3}), row({5})));
  s.push_back(pair("zero_dim_no_index", row({0, 3}), empty(0, 0)));
  s.push_back(pair("nan_dim", row({kNaN, 3}), row({5})));
  // 0.5 is not zero but truncates to 0. The dimension 2^32 two lines down does the same when cut
  // to 32 bits.
  s.push_back(pair("half_dim", row({0.5, 3}), row({5})));
  s.push_back(pair("dim_2to32", row({4294967296.0, 3}), row({5})));
  s.push_back(pair("negative_dim", row({-3, 4}), row({5})));
  s.push_back(pair("ind_0x3", row({3, 4, 2}), empty(0, 3)));
  s.push_back(pair("ind_three_dims", row({3, 4}), [](SeedWriter& w) {
    w.doubles({1, 1, 3}, {1, 2, 3});
  }));
  return indexShapes(s);
}

std::vector<Seed> countSeeds() {
  std::vector<Seed> s;
  // Counted over 1 to 4, the values 1, 3, 3 give 1, 0, 2, 0.
  s.push_back(pair("doc_1_3_3", row({1, 3, 3}), row({4})));
  s.push_back(pair("no_values", empty(0, 0), row({3})));
  s.push_back(pair(
      "matrix_values",
      [](SeedWriter& w) {
        w.doubles(2, 2, {1, 2, 2, 1});
      },
      row({2})));
  s.push_back(pair("n_fraction", row({1, 2}), row({2.9})));
  s.push_back(pair("n_first_element", row({1, 2}), row({2, 5})));
  // Truncation and rounding part ways here: 2.7 becomes 2 or 3, and in the next two seeds 1.99
  // becomes 1 or 2 and 0.5 becomes 0 or 1.
  s.push_back(pair("value_2.7", row({2.7}), row({3})));
  s.push_back(pair("value_1.99", row({1.99}), row({3})));
  s.push_back(pair("value_0.5", row({0.5}), row({3})));
  s.push_back(pair("n_zero", empty(0, 0), row({0})));
  s.push_back(pair("n_minus_half", empty(0, 0), row({-0.5})));
  {
    // A call with a third input is built by hand with its own valid first two, and the calls with
    // too few follow at the end, so addCountSeeds is not used here.
    SeedWriter w(3);
    w.doubles(1, 2, {1, 1});
    w.scalar(2);
    w.scalar(99);
    s.push_back({"third_input", w, 3});
  }
  // The valid value 1 comes first, so the odd one is met after counting has begun. 4 is the first
  // value past n = 3.
  for (double v : {0.0, -1.0, kNaN, 4.0, 2147483649.0, kInf, -0.5})
    s.push_back(pair("value_" + label(v), row({1, v}), row({3})));
  // The values are empty so that n alone decides the outcome. 2^63 and 2^64 are the first numbers
  // past signed and unsigned 64-bit integers, and 2^31 the first past a signed 32-bit one.
  for (double n : {kNaN, -1.0, 9223372036854775808.0, 18446744073709551616.0, kInf, 2147483648.0})
    s.push_back(pair("n_" + label(n), empty(0, 0), row({n})));
  s.push_back(pair("n_empty", row({1}), empty(0, 0)));
  s.push_back(pair("n_int32", row({1}), typed(ClassId::Int32, 1, 1)));
  s.push_back(pair("values_single", typed(ClassId::Single, 1, 2), row({3})));
  s.push_back(pair(
      "values_sparse",
      [](SeedWriter& w) {
        w.sparse(1, 3, {1, 0, 1});
      },
      row({3})));
  s.push_back(pair(
      "values_complex",
      [](SeedWriter& w) {
        w.doubles({1, 2}, {1, 2}, {1, 1});
      },
      row({3})));
  for (int nrhs : {0, 1}) {
    SeedWriter w(nrhs);
    if (nrhs == 1) w.scalar(1);
    s.push_back({"inputs_" + std::to_string(nrhs), w, static_cast<std::size_t>(nrhs)});
  }
  return s;
}

// The possible paths: the set searches' seeds on edge marks, and the same
// graphs with an avoid set at every boundary.
std::vector<Seed> possibleSeeds() {
  // These seeds have two inputs and so cover the calls without an avoid set; the ones built below
  // add it as a third input.
  std::vector<Seed> seeds = setSeeds("marks");
  const auto three = [&](const std::string& name, const std::vector<double>& g, bool sparse,
                         const std::vector<double>& nodes, const std::function<void(SeedWriter&)>& avoid) {
    SeedWriter w(3);
    sparse ? w.sparseValues(3, g) : w.doubles(3, 3, g);
    w.doubles(1, nodes.size(), nodes);
    avoid(w);
    seeds.push_back({name, w, 3});
  };
  // Repeats each case on full and sparse storage, with the form as a name prefix so that the files
  // do not collide.
  for (bool sparse : {false, true}) {
    const std::string form = sparse ? "sparse_" : "full_";
    // In a -> b -- c, node 2 is the only link between 1 and 3, so avoiding it cuts the start off
    // from the rest.
    three(form + "avoid_b", kPossDe, sparse, {1}, row({2}));
    three(form + "avoid_empty", kPossDe, sparse, {3}, empty(0, 0));
    three(form + "avoid_column_with_repeats", kPossDe, sparse, {3}, column({1, 1}));
    // Node 3 is both a start and a node to avoid, while the start 1 is left untouched.
    three(form + "avoid_start", kPossDe, sparse, {1, 3}, row({3}));
    three(form + "avoid_matrix", kMarks, sparse, {1}, [](SeedWriter& w) {
      w.doubles(2, 2, {2, 2, 2, 2});
    });
    three(form + "avoid_logical", kMarks, sparse, {1}, typed(ClassId::Logical, 1, 3));
    three(form + "avoid_int32", kMarks, sparse, {1}, typed(ClassId::Int32, 1, 1));
    for (double v : kNodeValues) three(form + "avoid_" + label(v), kMarksDirected, sparse, {1}, row({v}));
  }
  // Two and three inputs are both used above, so the counts outside that range are 0, 1 and 4.
  for (int nrhs : {0, 1, 4}) {
    SeedWriter w(nrhs);
    for (int k = 0; k < nrhs; ++k) k == 0 ? w.doubles(3, 3, kPossDe) : w.scalar(1);
    seeds.push_back({"inputs_" + std::to_string(nrhs), w, static_cast<std::size_t>(nrhs)});
  }
  return seeds;
}

// Maps a deliverable to its seeds. A name without a line here ends up with countSeeds, which is
// how "count" gets its own, so a new deliverable needs a line here as well as an entry in main's
// list. "graph" stands for any kind other than "marks".
std::vector<Seed> seedsFor(const std::string& name) {
  if (name == "pathMatrix_mex") return pathMatrixSeeds("dense");
  if (name == "pathMatrixBool_mex") return pathMatrixSeeds("bool");
  if (name == "pathMatrixCsc_mex") return pathMatrixSeeds("csc");
  if (name == "pathMatrixMarks_mex") return pathMatrixSeeds("marks");
  if (name == "hasPath_mex") return querySeeds("dense");
  if (name == "hasPathCsc_mex") return querySeeds("csc");
  if (name == "hasPathMarks_mex") return querySeeds("marks");
  if (name == "pathsFrom_mex" || name == "pathsTo_mex") return setSeeds("graph");
  if (name == "pathsFromMarks_mex" || name == "pathsToMarks_mex") return setSeeds("marks");
  if (name == "dSeparated_mex") return separationSeeds("graph", 4);
  if (name == "dConnected_mex") return separationSeeds("graph", 3);
  if (name == "mSeparated_mex") return separationSeeds("marks", 4);
  if (name == "mConnected_mex") return separationSeeds("marks", 3);
  if (name == "possiblePathsFrom_mex" || name == "possiblePathsTo_mex") return possibleSeeds();
  if (name == "coordsToLinear_mex") return coordsSeeds();
  if (name == "linearToCoords_mex") return linearSeeds();
  return countSeeds();
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first seed that does not read back; directories finished
// before that point stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_corpus DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  for (const char* name :
       {"pathMatrix_mex",      "pathMatrixBool_mex", "pathMatrixCsc_mex",  "pathMatrixMarks_mex",
        "hasPath_mex",         "hasPathCsc_mex",     "hasPathMarks_mex",   "pathsFrom_mex",
        "pathsTo_mex",         "pathsFromMarks_mex", "pathsToMarks_mex",   "possiblePathsFrom_mex",
        "possiblePathsTo_mex", "dSeparated_mex",     "dConnected_mex",     "mSeparated_mex",
        "mConnected_mex",      "coordsToLinear_mex", "linearToCoords_mex", "count"}) {
    const std::filesystem::path dir = root / name;
    // Clears the directory so that seeds renamed or dropped since the last run do not linger.
    // Anything else kept in DIR/<name> is deleted too.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::size_t written = 0;
    for (const Seed& seed : seedsFor(name)) {
      const std::vector<std::uint8_t>& bytes = seed.call.bytes();
      const fuzzinput::Call call = fuzzinput::decode(bytes.data(), bytes.size());
      // Two checks are needed: the count shows that the inputs are the ones meant, and readExactly
      // that the decoder's reading fits the bytes. The seed is written only after both hold.
      if (call.inputs.size() != seed.inputs || !call.readExactly) {
        std::fprintf(stderr, "%s/%s does not read back as the call written\n", name, seed.name.c_str());
        return 1;
      }
      // The temporary stream closes, and so flushes, at the end of the statement. Binary mode
      // keeps Windows from expanding newline bytes, which would alter the encoded call.
      std::ofstream(dir / seed.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      ++written;
    }
    std::printf("%s: %zu seeds\n", name, written);
  }
  return 0;
}
