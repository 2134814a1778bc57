// Routes per second over the level graph of the largest shipped level: the
// game's path finder against the Boost Graph Library's A* on the same graph,
// with the same straight-line heuristic and the same nearest-node lookup of
// both ends, over the same fixed list of start and goal points.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/PathfinderAStar.h"
#include "game/levels/LevelFile.h"

namespace {

using game::PathfinderAStar;

struct Fixture {
    game::LevelData level;
    std::vector<std::pair<glm::vec3, glm::vec3>> queries;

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
        for (int i = 0; i < 256; ++i) {
            glm::vec3 a = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
            glm::vec3 b = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
            queries.emplace_back(a + glm::vec3(0.4f, 0.f, -0.3f), b + glm::vec3(-0.2f, 0.f, 0.5f));
        }
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_GamePathfinder(benchmark::State& state) {
    Fixture& f = Shared();
    size_t i = 0;
    size_t points = 0;
    for (auto _ : state) {
        const auto& [start, goal] = f.queries[i++ % f.queries.size()];
        auto path = PathfinderAStar::GetFullPath(&f.level.allWaypointGraph, start, goal, nullptr, nullptr);
        points += path.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["routes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(f.level.allWaypointGraph.size());
    state.counters["points_per_route"] = static_cast<double>(points) / static_cast<double>(state.iterations());
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

struct FoundGoal {};

class DistanceHeuristic : public boost::astar_heuristic<Graph, float> {
public:
    DistanceHeuristic(const game::WaypointGraph& nodes, Vertex goal) : nodes_(nodes), goal_(goal) {}
    float operator()(Vertex v) const {
        return PathfinderAStar::Heuristic(nodes_[v]->position, nodes_[goal_]->position);
    }

private:
    const game::WaypointGraph& nodes_;
    Vertex goal_;
};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    void examine_vertex(Vertex u, const Graph&) const {
        if (u == goal_) throw FoundGoal();
    }

private:
    Vertex goal_;
};

void BM_BoostAStar(benchmark::State& state) {
    Fixture& f = Shared();
    const auto& nodes = f.level.allWaypointGraph;
    Graph graph(nodes.size());
    for (size_t a = 0; a < nodes.size(); ++a)
        for (int32_t b : nodes[a]->connectedIndices)
            if (b >= 0 && static_cast<size_t>(b) > a && static_cast<size_t>(b) < nodes.size())
                boost::add_edge(a, static_cast<size_t>(b),
                                glm::distance(nodes[a]->position, nodes[static_cast<size_t>(b)]->position), graph);
    std::vector<Vertex> predecessor(nodes.size());
    std::vector<float> distance(nodes.size());
    auto indexOf = [&](const game::WaypointNode* node) {
        for (size_t k = 0; k < nodes.size(); ++k)
            if (nodes[k].get() == node) return static_cast<Vertex>(k);
        return static_cast<Vertex>(0);
    };
    size_t i = 0;
    size_t points = 0;
    for (auto _ : state) {
        const auto& [start, goal] = f.queries[i++ % f.queries.size()];
        const Vertex from = indexOf(PathfinderAStar::FindClosestNode(nodes, start, nullptr));
        const Vertex to = indexOf(PathfinderAStar::FindClosestNode(nodes, goal, nullptr));
        std::vector<glm::vec3> path;
        try {
            boost::astar_search(graph, from, DistanceHeuristic(nodes, to),
                                boost::predecessor_map(predecessor.data()).distance_map(distance.data()).visitor(GoalVisitor(to)));
        } catch (const FoundGoal&) {
            for (Vertex v = to;; v = predecessor[v]) {
                path.push_back(nodes[v]->position);
                if (v == from || predecessor[v] == v) break;
            }
        }
        points += path.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["routes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["points_per_route"] = static_cast<double>(points) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_GamePathfinder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMicrosecond);
