// SortCurveNames: the C library's quicksort over the names' texts, compared
// byte by byte as unsigned characters, which is what the runtime's multibyte
// comparison does in a single-byte code page.
#include "ascii/CurveNameSort.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace wellport::detail {

namespace {

int CompareNames(const void* a, const void* b) {
    // strcmp compares the bytes as unsigned char.
    return std::strcmp(*static_cast<const char* const*>(a), *static_cast<const char* const*>(b));
}

}  // namespace

void SortCurveNames(CStringArray& names) {
    // Quicksort moves raw bytes, so it sorts pointers into copies of the
    // texts; the copies also keep the texts alive while the array is rewritten.
    std::vector<CString> texts;
    texts.reserve(static_cast<std::size_t>(names.GetSize()));
    for (int i = 0; i < names.GetSize(); ++i) texts.push_back(names[i]);
    std::vector<const char*> order;
    order.reserve(texts.size());
    for (const CString& text : texts) order.push_back(text.GetString());
    if (!order.empty()) std::qsort(order.data(), order.size(), sizeof(const char*), CompareNames);
    for (int i = 0; i < names.GetSize(); ++i) names.SetAt(i, order[static_cast<std::size_t>(i)]);
}

}  // namespace wellport::detail
