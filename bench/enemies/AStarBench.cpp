// Routes per second over the level graph of the largest shipped level: the
// game's path finder against the Boost Graph Library's A* on the same graph,
// over the same fixed list of alarm runs (start, goal and the points of other
// enemies' patrols to avoid). Both sides choose the end nodes the game's way,
// cost a step onto an avoided point the same, add the same straight-line
// estimate and build the same list of points; before timing, every run must
// give both the same route (or, where equal routes tie, one of the same
// cost), or the benchmark fails.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <boost/property_map/function_property_map.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/PathfinderAStar.h"
#include "game/levels/LevelFile.h"

namespace {

using game::PathfinderAStar;
using Points = std::vector<glm::vec3>;

struct Run {
    glm::vec3 start, goal;
    Points avoid;
};

struct Fixture {
    game::LevelData level;
    std::vector<Run> runs;

    Fixture() {
        game::LevelFile file;
        std::string error;
        if (!file.Open(SHADOWSHOT_LEVEL_FILE, error)) throw std::runtime_error(error);
        for (int i = 0; i < file.count(); ++i) {
            auto record = file.Load(i);
            if (record && record->allWaypointGraph.size() > level.allWaypointGraph.size()) level = std::move(*record);
        }
        engine::RandomState random(7);
        const auto& points = level.allWakeAblePoints;
        auto pick = [&] { return points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))]; };
        for (int i = 0; i < 256; ++i) {
            Run run{pick() + glm::vec3(0.4f, 0.f, -0.3f), pick() + glm::vec3(-0.2f, 0.f, 0.5f), {}};
            // Three other enemies, each patrol's first, middle and last point.
            for (int k = 0; k < 9; ++k) run.avoid.push_back(pick());
            runs.push_back(std::move(run));
        }
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

Points GameRoute(const Fixture& f, const Run& run) {
    return PathfinderAStar::GetFullPath(&f.level.allWaypointIndex, run.start, run.goal, &run.avoid, nullptr);
}

// --- the same search through Boost's astar_search

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_index_t, size_t>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
using EdgeDescriptor = boost::graph_traits<Graph>::edge_descriptor;

// A step's cost in the game's two parts, so that Boost adds them to the cost
// so far in the game's order: (g + length) + penalty.
struct StepCost {
    float length;
    float penalty;
};

struct Combine {
    float operator()(float g, StepCost step) const { return g + step.length + step.penalty; }
    float operator()(float g, float estimate) const { return g + estimate; }
};

struct Less {
    bool operator()(float a, float b) const { return a < b; }
    bool operator()(StepCost step, float zero) const { return step.length + step.penalty < zero; }
};

struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    void examine_vertex(Vertex u, const Graph&) const {
        if (u == goal_) throw FoundGoal();
    }

private:
    Vertex goal_;
};

class BoostRouter {
public:
    explicit BoostRouter(const game::WaypointGraphIndex& index)
        : index_(index),
          graph_(static_cast<size_t>(index.size())),
          predecessor_(static_cast<size_t>(index.size())),
          distance_(static_cast<size_t>(index.size())),
          cost_(static_cast<size_t>(index.size())),
          colors_(static_cast<size_t>(index.size())),
          penalties_(static_cast<size_t>(index.positionCount()), 0) {
        for (int32_t node = 0; node < index.size(); ++node)
            for (const auto& edge : index.edges(node)) {
                boost::add_edge(static_cast<Vertex>(node), static_cast<Vertex>(edge.to), lengths_.size(), graph_);
                lengths_.push_back(edge.length);
            }
    }

    Points Route(const Run& run) {
        const int32_t from = PathfinderAStar::FindEndNode(index_, run.start, nullptr);
        const int32_t to = PathfinderAStar::FindEndNode(index_, run.goal, nullptr);
        if (from == PathfinderAStar::kNoNode || to == PathfinderAStar::kNoNode) return {};
        if (from == to) return {run.start, run.goal};
        std::vector<int32_t> counted;
        for (glm::vec3 p : run.avoid)
            if (const int32_t id = index_.FindPosition(p); id >= 0 && penalties_[static_cast<size_t>(id)]++ == 0)
                counted.push_back(id);
        const auto edgeIndex = boost::get(boost::edge_index, graph_);
        auto weight = boost::make_function_property_map<EdgeDescriptor, StepCost>([&](EdgeDescriptor e) {
            const int32_t count =
                penalties_[static_cast<size_t>(index_.positionOf(static_cast<int32_t>(boost::target(e, graph_))))];
            return StepCost{lengths_[boost::get(edgeIndex, e)], PathfinderAStar::kAvoidPenalty * static_cast<float>(count)};
        });
        const glm::vec3 goal = index_.position(to);
        auto estimate = [&](Vertex v) { return PathfinderAStar::Heuristic(index_.position(static_cast<int32_t>(v)), goal); };
        Points points;
        try {
            const auto vertexIndex = boost::get(boost::vertex_index, graph_);
            boost::astar_search(graph_, static_cast<Vertex>(from), Heuristic(estimate),
                                GoalVisitor(static_cast<Vertex>(to)), predecessor_.data(), cost_.data(),
                                distance_.data(), weight, vertexIndex,
                                boost::make_iterator_property_map(colors_.begin(), vertexIndex), Less(), Combine(),
                                std::numeric_limits<float>::infinity(), 0.f);
            points = {run.start, run.goal};
        } catch (const FoundGoal&) {
            std::vector<Vertex> chain;
            for (Vertex v = static_cast<Vertex>(to);; v = predecessor_[v]) {
                chain.push_back(v);
                if (v == static_cast<Vertex>(from) || predecessor_[v] == v) break;
            }
            points.push_back(run.start);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) points.push_back(index_.position(static_cast<int32_t>(*it)));
            points.push_back(run.goal);
            points = PathfinderAStar::RemoveConsecutiveDuplicates(points);
        }
        for (int32_t id : counted) penalties_[static_cast<size_t>(id)] = 0;
        return points;
    }

private:
    template <class F>
    struct Heuristic : boost::astar_heuristic<Graph, float> {
        explicit Heuristic(F f) : f_(f) {}
        float operator()(Vertex v) const { return f_(v); }
        F f_;
    };

    const game::WaypointGraphIndex& index_;
    Graph graph_;
    std::vector<float> lengths_;
    std::vector<Vertex> predecessor_;
    std::vector<float> distance_;
    std::vector<float> cost_;
    std::vector<boost::default_color_type> colors_;
    std::vector<int32_t> penalties_;
};

void Count(benchmark::State& state, const Fixture& f, size_t points) {
    state.counters["routes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(f.level.allWaypointIndex.size());
    state.counters["points_per_route"] = static_cast<double>(points) / static_cast<double>(state.iterations());
}

// A route's length with its penalties: what both searches minimise, start and goal legs included.
float RouteCost(const Points& route, const Run& run) {
    float cost = 0.f;
    for (size_t i = 1; i < route.size(); ++i) {
        cost += glm::distance(route[i - 1], route[i]);
        if (i + 1 < route.size())
            cost += PathfinderAStar::kAvoidPenalty * static_cast<float>(std::count(run.avoid.begin(), run.avoid.end(), route[i]));
    }
    return cost;
}

// Where routes of equal cost tie, each search's own open-set order picks one,
// so a run passes with identical points, or with the same ends at the same
// cost. Fails the benchmark on any other run; counts the identical ones.
bool SameRoutes(benchmark::State& state, const Fixture& f, BoostRouter& boost) {
    int identical = 0;
    for (size_t i = 0; i < f.runs.size(); ++i) {
        const Run& run = f.runs[i];
        const Points game = GameRoute(f, run);
        const Points other = boost.Route(run);
        if (game == other) {
            ++identical;
            continue;
        }
        const float a = RouteCost(game, run), b = RouteCost(other, run);
        if (game.empty() || other.empty() || game.front() != other.front() || game.back() != other.back() ||
            std::abs(a - b) > 1e-5f * std::max(a, b)) {
            state.SkipWithError(("the game and Boost give run " + std::to_string(i) + " different routes").c_str());
            return false;
        }
    }
    state.counters["identical_routes"] = static_cast<double>(identical) / static_cast<double>(f.runs.size());
    return true;
}

void BM_GamePathfinder(benchmark::State& state) {
    Fixture& f = Shared();
    BoostRouter boost(f.level.allWaypointIndex);
    if (!SameRoutes(state, f, boost)) return;
    size_t i = 0, points = 0;
    for (auto _ : state) {
        auto path = GameRoute(f, f.runs[i++ % f.runs.size()]);
        points += path.size();
        benchmark::DoNotOptimize(path);
    }
    Count(state, f, points);
}

void BM_BoostAStar(benchmark::State& state) {
    Fixture& f = Shared();
    BoostRouter boost(f.level.allWaypointIndex);
    if (!SameRoutes(state, f, boost)) return;
    size_t i = 0, points = 0;
    for (auto _ : state) {
        auto path = boost.Route(f.runs[i++ % f.runs.size()]);
        points += path.size();
        benchmark::DoNotOptimize(path);
    }
    Count(state, f, points);
}

}  // namespace

BENCHMARK(BM_GamePathfinder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMicrosecond);
