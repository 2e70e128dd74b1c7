// DBLoadField: finds the first synonym present in the field's section of a
// well and copies the item into the host variable when its type fits.
#include <wellport/dbload/DBLoadField.h>

#include "ascii/StaticOrder.h"
#include "dbload/NumericFieldString.h"
#include "external/WellModel.h"

namespace {

// Kinds of field; a field made by the default constructor has none until Create.
constexpr int kStringField = 0;
constexpr int kNumericField = 1;
constexpr int kNoKind = -1;
// A section that finds nothing, for a field that was never created.
constexpr DBLoadField::Section kNoSection = static_cast<DBLoadField::Section>(-1);

// m_hasDefault is nonzero once either default is set; its bits tell which,
// so that a numeric field whose only default is a text writes nothing.
constexpr int kTextDefault = 1;
constexpr int kNumberDefault = 2;

}  // namespace

CString g_numericFieldString WELLPORT_CREATED_BEFORE_THE_APP;

DBLoadField::DBLoadField()
    : m_kind(kNoKind),
      m_pString(&g_numericFieldString),
      m_pDouble(nullptr),
      m_defaultValue(TavPetrix::kNullValue),
      m_section(kNoSection) {
    Empty();
}

DBLoadField::DBLoadField(CString& target, Section section, const char* name)
    : m_kind(kStringField),
      m_pString(&target),
      m_pDouble(nullptr),
      m_defaultValue(TavPetrix::kNullValue),
      m_section(section) {
    Empty();
    m_synonyms.AddTail(name);
}

DBLoadField::DBLoadField(double* target, Section section, const char* name)
    : m_kind(kNumericField),
      m_pString(&g_numericFieldString),
      m_pDouble(target),
      m_defaultValue(TavPetrix::kNullValue),
      m_section(section) {
    Empty();
    m_synonyms.AddTail(name);
}

DBLoadField::~DBLoadField() = default;

void DBLoadField::Empty() {
    m_pDesc = nullptr;
    m_pUnit = nullptr;
    m_hasDefault = 0;
}

void DBLoadField::Create(double* target, Section section, const char* name) {
    m_kind = kNumericField;
    m_pDouble = target;
    m_section = section;
    m_synonyms.AddTail(name);
}

void DBLoadField::AddSynonym(const char* name) { m_synonyms.AddTail(name); }

void DBLoadField::AddDefault(const char* text) {
    m_hasDefault |= kTextDefault;
    m_defaultText = text;
}

void DBLoadField::AddDefault(double value) {
    m_hasDefault |= kNumberDefault;
    m_defaultValue = value;
}

void DBLoadField::GetDesc(CString& out) { m_pDesc = &out; }

void DBLoadField::GetUnit(CString& out) { m_pUnit = &out; }

int DBLoadField::Load(TavPetrix& well, CString* matchedName) {
    int result = 0;
    for (POSITION pos = m_synonyms.GetHeadPosition(); pos != nullptr;) {
        const CString& name = m_synonyms.GetNext(pos);
        TavLXSParam* item = GetParam(well, name);
        if (item == nullptr) continue;
        result = GetInformation(item);
        if (matchedName) *matchedName = name;
        break;
    }
    if (result == 0 && m_hasDefault) {
        if (m_kind == kStringField) {
            *m_pString = m_defaultText;
        } else if (m_kind == kNumericField && (m_hasDefault & kNumberDefault) && m_pDouble) {
            *m_pDouble = m_defaultValue;
        }
    }
    return result;
}

TavLXSParam* DBLoadField::GetParam(TavPetrix& well, const char* name) {
    switch (m_section) {
        case InfoSection: return well.GetInfo(name);
        case ParamSection: return well.GetParam(name);
        default: return nullptr;
    }
}

int DBLoadField::GetInformation(TavLXSParam* item) {
    const TavLXSParam::ParamType type = item->GetType();
    if (m_kind == kStringField && type == TavLXSParam::TextParam) {
        item->GetValue(*m_pString);
    } else if (m_kind == kNumericField && type == TavLXSParam::NumericParam && m_pDouble) {
        *m_pDouble = item->GetValue();
    } else {
        return 0;
    }
    if (m_pDesc) *m_pDesc = item->GetDesc();
    if (m_pUnit) *m_pUnit = item->GetUnit();
    return 1;
}
