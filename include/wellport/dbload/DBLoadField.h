// DBLoadField: binds one host variable (a string or a double) to a header
// mnemonic, with synonyms, a default and optional description and unit outputs.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/CStringList.h>

class TavLXSParam;
class TavPetrix;

class WELLPORT_API DBLoadField : public CObject {
public:
    enum Section : int { InfoSection = 0, ParamSection = 1 };

    DBLoadField();
    DBLoadField(CString& target, Section section, const char* name);
    DBLoadField(double* target, Section section, const char* name);
    DBLoadField(const DBLoadField&) = delete;
    DBLoadField& operator=(const DBLoadField&) = delete;
    ~DBLoadField() override;

    void Create(double* target, Section section, const char* name);
    void AddSynonym(const char* name);
    void AddDefault(const char* text);
    void AddDefault(double value);
    // Register strings that a later successful Load fills with the matched
    // item's description and unit.
    void GetDesc(CString& out);
    void GetUnit(CString& out);
    // 1 when the field was filled from the well; matchedName (may be null)
    // receives the first synonym found.
    int Load(TavPetrix& well, CString* matchedName);

private:
    TavLXSParam* GetParam(TavPetrix& well, const char* name);
    int GetInformation(TavLXSParam* item);
    void Empty();

    int m_kind;
    CString* m_pString;
    double* m_pDouble;
    CString* m_pDesc;
    CString* m_pUnit;
    int m_hasDefault;
    CString m_defaultText;
    double m_defaultValue;
    Section m_section;
    CStringList m_synonyms;
};
