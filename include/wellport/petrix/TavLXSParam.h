// TavLXSParam: one header item of a well, a number or a text.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>

class PETRIX_API TavLXSParam : public CObject {
public:
    enum ParamType { NumericParam = 0, TextParam = 1 };
    // The header section an item belongs to. An item read from a file keeps
    // the section it came from, so that a save writes it back there; an item
    // that a host makes is filed by its type: a text in the well section, a
    // number among the parameters.
    enum ItemSection { FiledByType = 0, WellSection = 1, ParameterSection = 2 };

    TavLXSParam(const char* mnemonic, const char* unit, const char* valueText, const char* description);
    TavLXSParam(const char* mnemonic, const char* unit, double value, const char* description);
    ~TavLXSParam() override;

    const char* GetMnem() const { return m_mnemonic; }
    const char* GetUnit() const { return m_unit; }
    const char* GetDesc() const { return m_description; }
    void SetUnit(const char* unit) { m_unit = unit; }

    // The value as text, for either type. A number's text is the shortest one
    // that reads back as the same double.
    void GetValue(CString& text) const { text = m_valueText; }
    // The value as a number; a text item gives the null value -999.25.
    double GetValue() const { return m_value; }
    ParamType GetType() const { return m_type; }
    // Gives a number item a new value (and its shortest text); a text item
    // stays as it is.
    void SetValue(double value);
    void SetSection(ItemSection section) { m_section = section; }
    ItemSection GetSection() const { return m_section; }
    // True when a save writes the item in the well section (~W), false when
    // among the parameters (~P).
    bool IsWrittenInWellSection() const {
        return m_section == FiledByType ? m_type == TextParam : m_section == WellSection;
    }

private:
    CString m_mnemonic;
    CString m_unit;
    CString m_valueText;
    CString m_description;
    double m_value;
    ParamType m_type;
    ItemSection m_section = FiledByType;
};
