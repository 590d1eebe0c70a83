#include "host/Graph/RunCompute.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "host/Graph/Evaluate.h"

// Compute functions call each other through the plugs that they read. So that a long chain cannot
// overflow the stack, a call that lies too deep is thrown to the outermost one, which works it out
// first, remembers the result and starts again.
namespace host {
namespace {

constexpr size_t kMaxComputeDepth = 64;

struct Request {
    Plug plug;
    double time;

    bool operator==(const Request&) const = default;
    auto Key() const { return std::tuple(plug.node->Serial(), plug.Key(), time); }
};

std::vector<Request> running;
std::map<std::tuple<size_t, PlugKey, double>, Value> postponed;

Value RunRequest(const Request& request) {
    struct Frame {
        ~Frame() { running.pop_back(); }
    };
    running.push_back(request);
    const Frame frame;
    return request.plug.attribute->row.compute(request.plug, request.time);
}

Value RunOutermost(const Request& request) {
    postponed.clear();
    for (std::vector<Request> waiting{request};;) {
        try {
            Value value = RunRequest(waiting.back());
            if (waiting.size() == 1) return value;
            postponed[waiting.back().Key()] = std::move(value);
            waiting.pop_back();
        } catch (const Request& tooDeep) {
            postponed[tooDeep.Key()] = StoredValue(tooDeep.plug);  // What it sees of itself in a cycle.
            waiting.push_back(tooDeep);
        }
    }
}

}  // namespace

Value RunCompute(const Plug& plug, double time) {
    const Request request{plug, time};
    if (running.empty()) return RunOutermost(request);
    if (std::find(running.begin(), running.end(), request) != running.end()) return StoredValue(plug);
    if (const auto known = postponed.find(request.Key()); known != postponed.end()) return known->second;
    if (running.size() >= kMaxComputeDepth) throw request;
    return RunRequest(request);
}

}  // namespace host
