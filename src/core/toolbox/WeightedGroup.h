#pragma once
#include <cstddef>
#include <vector>

#include "core/toolbox/Logger.h"
#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/RandomToolbox.h"

namespace QOVA::Model {

// Elements with weights, picked at random in proportion to their weight. An element whose
// weight is (about) zero is never picked by the walk.
template <typename T>
class WeightedGroup {
public:
    std::vector<T> Elements;

    explicit WeightedGroup(std::size_t startingCapacity = 0) {
        Elements.reserve(startingCapacity);
        _weights.reserve(startingCapacity);
    }

    void Clear() {
        Elements.clear();
        _weights.clear();
        _totalWeight = 0;
    }

    // Callers adding a whole table suppress the recalculation for every row but the last.
    void AddElement(const T& element, float weight, bool dontRecalculateWeighting = false) {
        Elements.push_back(element);
        _weights.push_back(weight);
        if (!dontRecalculateWeighting) RecalculateWeighting();
    }

    void SetAllWeights(float weight) {
        _totalWeight = 0;
        for (auto& w : _weights) {
            w = weight;
            _totalWeight += weight;
        }
    }

    void SetWeight(const T& element, float weight) {
        if (auto index = IndexOf(element); index >= 0) _weights[static_cast<std::size_t>(index)] = weight;
        RecalculateWeighting();
    }

    float GetWeight(const T& element) const {
        auto index = IndexOf(element);
        return index >= 0 ? _weights[static_cast<std::size_t>(index)] : 0.0f;
    }

    float GetTotalWeight() const { return _totalWeight; }

    void RecalculateWeighting() {
        _totalWeight = 0;
        for (float w : _weights) _totalWeight += w;
    }

    bool HasElements() const { return !Elements.empty(); }

    // An empty group logs "No elements in WeightedGroup!" and gives the zero value.
    T GetRandomElement(bool isDeterministic = false) const {
        if (Elements.empty()) {
            Logger::Instance().LogError("No elements in WeightedGroup!");
            VXToolbox::RandomToolbox::Range(0.0f, _totalWeight, isDeterministic);
            return T{};
        }
        float r = VXToolbox::RandomToolbox::Range(0.0f, _totalWeight, isDeterministic);
        float sum = 0;
        std::size_t count = Elements.size() < _weights.size() ? Elements.size() : _weights.size();
        for (std::size_t i = 0; i < count; ++i) {
            sum += _weights[i];
            if (r <= sum && !VXToolbox::MathToolbox::Approximately(_weights[i], 0.0f)) return Elements[i];
        }
        return Elements[0];
    }

private:
    int IndexOf(const T& element) const {
        std::size_t count = Elements.size() < _weights.size() ? Elements.size() : _weights.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Elements[i] == element) return static_cast<int>(i);
        return -1;
    }

    std::vector<float> _weights;
    float _totalWeight = 0;
};

} // namespace QOVA::Model
