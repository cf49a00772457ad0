// Curve.h: a keyframed curve (keys of time, value and tangents) evaluated by cubic Hermite pieces.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sinkhole::tween {

// One key. `inTangent` is the slope arriving at the key, `outTangent` the slope leaving it. A key made
// without tangents has `autoTangents` set: its slopes are recomputed from its neighbours whenever the
// keys change (central difference; one-sided at the first and last key). An infinite tangent on either
// side of a piece makes that piece a step: it holds the left key's value until the right key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool autoTangents = false;
};

// Keys are kept sorted by time; two keys never share a time. Outside the key range the value holds at
// the first or last key's value. An empty curve evaluates to 0.
class Curve {
public:
    Curve() = default;

    // Adds a key with smoothed tangents. A key at a time already present replaces that key's value.
    // Returns the key's index.
    int AddKey(float time, float value);
    // Adds a key with the given tangents (autoTangents is taken from the key).
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    void Clear() { keys_.clear(); }

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    bool Empty() const { return keys_.empty(); }

    float Evaluate(float time) const;

    // The two-key curves the editor offers as defaults.
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: a smooth S from (t0, v0) to (t1, v1).
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    // JSON form: a list of keys, each {"time": t, "value": v} with optional "inTangent" and
    // "outTangent" (both or neither; a key without them gets smoothed tangents). "inf" or "-inf" strings
    // stand for infinite tangents. Keys may come in any order; a repeated time is an error.
    // Returns false and says what is wrong, naming the key, in `error`.
    static bool FromJson(const nlohmann::json& json, Curve& out, std::string& error);
    nlohmann::json ToJson() const;

    friend bool operator==(const Curve& a, const Curve& b);

private:
    int Insert(Keyframe key);
    void SmoothAutoTangents();
    std::vector<Keyframe> keys_;
};

bool operator==(const Keyframe& a, const Keyframe& b);

}  // namespace sinkhole::tween
