/*
 * Resolves a paint or tyre index to its style, giving the first entry for an index out of range;
 * the list must not be empty, because front() needs an element.
 */
#include "content/bus_model.h"

namespace bus {
namespace {

const CustomStyle& StyleOrFirst(const std::vector<CustomStyle>& styles, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= styles.size()) return styles.front();
    return styles[static_cast<std::size_t>(index)];
}

}  // namespace

const CustomStyle& BusModel::PaintForIndex(int styleIndex) const { return StyleOrFirst(paints, styleIndex); }
const CustomStyle& BusModel::TyreForIndex(int styleIndex) const { return StyleOrFirst(tyres, styleIndex); }

}  // namespace bus
