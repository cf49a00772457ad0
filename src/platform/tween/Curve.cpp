// Curve.cpp: key insertion, tangent smoothing, Hermite evaluation and the JSON form of Curve.
#include "platform/tween/Curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sinkhole::tween {
namespace {

// Keeps a list of keys sorted by time and reads a value from it at a given moment. Both AddKey
// overloads, the preset builders and FromJson go through Insert, which places a key and then
// recomputes the smoothed slopes; RemoveKey recomputes them too, so stored slopes match the
// current neighbours. Evaluate relies on that order and on times being distinct: it searches for
// the surrounding pair and blends their values and slopes. ReadTangent and WriteTangent are the
// two directions of the JSON tangent form, in which an infinite slope is a string.
bool ReadTangent(const nlohmann::json& value, float& out) {
    if (value.is_number()) {
        out = value.get<float>();
        return true;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "inf") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (text == "-inf") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

nlohmann::json WriteTangent(float tangent) {
    // JSON has no number for infinity and the library would print null, so infinite slopes become
    // the strings ReadTangent accepts.
    if (std::isinf(tangent)) return tangent > 0 ? "inf" : "-inf";
    return tangent;
}

}  // namespace

int Curve::AddKey(float time, float value) {
    Keyframe key;
    key.time = time;
    key.value = value;
    key.autoTangents = true;
    return Insert(key);
}

int Curve::AddKey(const Keyframe& key) {
    return Insert(key);
}

// Returns the index where the key landed. An existing key at exactly the same time is overwritten
// whole, tangents and flag included, which keeps times distinct; equal times would give a zero
// divisor in the slope and in Evaluate.
int Curve::Insert(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    int index = static_cast<int>(at - keys_.begin());
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
    // A new or replaced key changes its neighbours' slopes as well as its own, so the whole list
    // is redone.
    SmoothAutoTangents();
    return index;
}

// An index out of range is ignored.
void Curve::RemoveKey(int index) {
    if (index < 0 || index >= KeyCount()) return;
    keys_.erase(keys_.begin() + index);
    SmoothAutoTangents();
}

// Keys with given tangents are skipped. For keys (0, 0), (1, 2), (3, 3) the slopes become 2, then
// (3 - 0) / (3 - 0) = 1, then 0.5. A lone key gets slope 0.
void Curve::SmoothAutoTangents() {
    const int n = KeyCount();
    for (int i = 0; i < n; ++i) {
        Keyframe& k = keys_[static_cast<size_t>(i)];
        if (!k.autoTangents) continue;
        float slope = 0.0f;
        if (n >= 2) {
            const Keyframe& prev = keys_[static_cast<size_t>(i > 0 ? i - 1 : i)];
            const Keyframe& next = keys_[static_cast<size_t>(i < n - 1 ? i + 1 : i)];
            slope = (next.value - prev.value) / (next.time - prev.time);
        }
        k.inTangent = slope;
        k.outTangent = slope;
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // These two returns also leave only times strictly between two keys for the search below, so
    // `right` has a key before it.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *right;
    const Keyframe& a = *(right - 1);
    // Tested before the blend, because an infinite slope times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Slopes are per unit of time while s runs 0..1 across the piece, so the blend multiplies them
    // by the piece's length h. Linear(0, 0, 2, 4) at time 0.5 has s = 0.25 and h = 2, and sums to
    // 0.5625 + 0.625 - 0.1875 = 1.
    const float h = b.time - a.time;
    const float s = (time - a.time) / h;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * h * a.outTangent + h01 * b.value + h11 * h * b.inTangent;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    Curve curve;
    // With t0 equal to t1 the slope is 0 and the second key overwrites the first, leaving one key
    // with value v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    curve.AddKey(Keyframe{t0, v0, slope, slope, false});
    curve.AddKey(Keyframe{t1, v1, slope, slope, false});
    return curve;
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    Curve curve;
    curve.AddKey(Keyframe{t0, v0, 0.0f, 0.0f, false});
    curve.AddKey(Keyframe{t1, v1, 0.0f, 0.0f, false});
    return curve;
}

Curve Curve::Constant(float value) {
    Curve curve;
    curve.AddKey(Keyframe{0.0f, value, 0.0f, 0.0f, false});
    return curve;
}

// Builds into a local curve and stops at the first bad key, so `out` keeps its old contents on
// failure. The index in a message is the position in the input list, not in the sorted curve.
bool Curve::FromJson(const nlohmann::json& json, Curve& out, std::string& error) {
    if (!json.is_array()) {
        error = "a curve must be a list of keys";
        return false;
    }
    Curve curve;
    for (size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& item = json[i];
        const std::string where = "key " + std::to_string(i) + ": ";
        if (!item.is_object()) {
            error = where + "must be an object with \"time\" and \"value\"";
            return false;
        }
        auto time = item.find("time");
        auto value = item.find("value");
        if (time == item.end() || !time->is_number()) {
            error = where + "\"time\" must be a number";
            return false;
        }
        if (value == item.end() || !value->is_number()) {
            error = where + "\"value\" must be a number";
            return false;
        }
        Keyframe key;
        key.time = time->get<float>();
        key.value = value->get<float>();
        // A JSON number can be finite as a double yet too large for a float, so the check follows
        // the conversion.
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
            error = where + "\"time\" and \"value\" must be finite";
            return false;
        }
        auto in = item.find("inTangent");
        auto outTangent = item.find("outTangent");
        if ((in == item.end()) != (outTangent == item.end())) {
            error = where + "give both \"inTangent\" and \"outTangent\" or neither";
            return false;
        }
        if (in == item.end()) {
            key.autoTangents = true;
        } else if (!ReadTangent(*in, key.inTangent) || !ReadTangent(*outTangent, key.outTangent)) {
            error = where + "a tangent must be a number, \"inf\" or \"-inf\"";
            return false;
        }
        // Compared as floats, so times that differ only beyond float precision count as repeated.
        // This has to come before Insert, which would silently replace the earlier key.
        for (const Keyframe& existing : curve.keys_) {
            if (existing.time == key.time) {
                error = where + "time " + std::to_string(key.time) + " is used by another key";
                return false;
            }
        }
        curve.Insert(key);
    }
    out = std::move(curve);
    return true;
}

nlohmann::json Curve::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Keyframe& key : keys_) {
        nlohmann::json item{{"time", key.time}, {"value", key.value}};
        // Smoothed slopes are left out, so reading the list back marks the key as automatic and
        // recomputes them.
        if (!key.autoTangents) {
            item["inTangent"] = WriteTangent(key.inTangent);
            item["outTangent"] = WriteTangent(key.outTangent);
        }
        list.push_back(std::move(item));
    }
    return list;
}

// Exact comparison, with equal infinities matching. The flag counts too: keys with the same slopes
// differ if only one of them follows its neighbours.
bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
           a.outTangent == b.outTangent && a.autoTangents == b.autoTangents;
}

bool operator==(const Curve& a, const Curve& b) {
    return a.keys_ == b.keys_;
}

}  // namespace sinkhole::tween
