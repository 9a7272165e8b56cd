// The tile map reader on any text; every object and every cell of the three layers is read back, and
// the layers must have the size the header gave.
#include "FuzzSupport.h"
#include "render/CXMapLoader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CXMapLoader map;
    map.LoadData(std::string(reinterpret_cast<const char*>(data), size));
    int64_t sum = 0;
    for (const CXMapLoader::XMapObject& o : map.m_pObject)
        sum += int64_t(o.iID) + o.iValue;
    for (const CXMapLoader::Layer* layer : {&map.m_pLayer0, &map.m_pLayer1, &map.m_pLayer2}) {
        if (!layer->empty() && layer->size() != size_t(map.m_iTileY)) std::abort();
        for (const std::vector<int>& row : *layer) {
            if (row.size() != size_t(map.m_iTileX)) std::abort();
            for (int cell : row)
                sum += cell;
        }
    }
    fuzz::Keep(sum);
    return 0;
}
