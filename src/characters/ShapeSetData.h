#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CustomizationData.h"
#include "characters/FaceShapes.h"
#include "characters/RigLog.h"

namespace QOVA {

// One shape of a face part's design and the data asset that draws it.
template <class TShape>
struct ShapeData {
    TShape shape = TShape::Neutral;
    CustomizationDataPtr customizationData;

    TShape Shape() const { return shape; }
    const CustomizationDataPtr& CustomizationData() const { return customizationData; }
    std::string ToString() const { return std::string(Platform::EnumInfo<TShape>::NameOf(shape)); }
};

// Every shape of one design of a face part. Its Neutral entry is the data the appearance uses,
// which is how a controller recognises the set.
template <class TShape>
class ShapeSetData {
public:
    ShapeSetData() = default;
    explicit ShapeSetData(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<ShapeData<TShape>>& ShapeDatas() { return _shapeDatas; }
    const std::vector<ShapeData<TShape>>& ShapeDatas() const { return _shapeDatas; }
    void Add(TShape shape, CustomizationDataPtr data) { _shapeDatas.push_back({shape, std::move(data)}); }

    const ShapeData<TShape>* GetShapeData(TShape shape) const {
        for (auto& entry : _shapeDatas)
            if (entry.shape == shape) return &entry;
        RigWarning("No " + std::string(Platform::EnumInfo<TShape>::NameOf(shape)) +
                   " shape found. Make sure it has been added. (" + _name + ")");
        return nullptr;
    }
    // The key data, without the warning a missing shape logs.
    CustomizationDataPtr NeutralData() const {
        for (auto& entry : _shapeDatas)
            if (entry.shape == TShape::Neutral) return entry.customizationData;
        return nullptr;
    }

private:
    std::string _name;
    std::vector<ShapeData<TShape>> _shapeDatas;
};

using EyesShapeData = ShapeData<EyesShape>;
using EyebrowsShapeData = ShapeData<EyebrowsShape>;
using MouthShapeData = ShapeData<MouthShape>;
using EyesSetData = ShapeSetData<EyesShape>;
using EyebrowsSetData = ShapeSetData<EyebrowsShape>;
using MouthSetData = ShapeSetData<MouthShape>;
template <class TShape>
using ShapeSetDataPtr = std::shared_ptr<const ShapeSetData<TShape>>;

} // namespace QOVA
