// TavLXSParam: a number keeps the shortest text that reads back as itself.
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <charconv>

namespace {

CString ShortestText(double value) {
    char text[64];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // double, so 0.1 gives "0.1". It adds no terminating zero, hence the explicit length.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return CString(text, static_cast<int>(result.ptr - text));
}

}  // namespace

// The text is not parsed: even "12.5" leaves m_value at the null value.
TavLXSParam::TavLXSParam(const char* mnemonic, const char* unit, const char* valueText, const char* description)
    : m_mnemonic(mnemonic),
      m_unit(unit),
      m_valueText(valueText),
      m_description(description),
      m_value(TavPetrix::kNullValue),
      m_type(TextParam) {}

TavLXSParam::TavLXSParam(const char* mnemonic, const char* unit, double value, const char* description)
    : m_mnemonic(mnemonic),
      m_unit(unit),
      m_valueText(ShortestText(value)),
      m_description(description),
      m_value(value),
      m_type(NumericParam) {}

TavLXSParam::~TavLXSParam() = default;

void TavLXSParam::SetValue(double value) {
    // A text item ignores the call without reporting it.
    if (m_type != NumericParam) return;
    m_value = value;
    // Rewritten with the number so that the two stay in agreement.
    m_valueText = ShortestText(value);
}
