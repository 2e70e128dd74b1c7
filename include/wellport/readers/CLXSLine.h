// CLXSLine: one header line cut into mnemonic, unit, value and description.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>

class WELLPORT_API CLXSLine : public CObject {
public:
    CLXSLine();
    ~CLXSLine() override;

    CString m_mnemonic;
    CString m_unit;
    CString m_value;
    CString m_description;
};
