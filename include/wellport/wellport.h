// Wellport: every exported class and function of the library and of the
// platform, well-model, project and column-text layers beneath it.
#pragma once

#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/platform/CObList.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/CStringArray.h>
#include <wellport/platform/CStringList.h>
#include <wellport/platform/CWinApp.h>
#include <wellport/platform/MessageBox.h>
#include <wellport/platform/Types.h>

#include <wellport/petrix/TavCurveNames.h>
#include <wellport/petrix/TavDepthUnitGuess.h>
#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <wellport/quillan/ErrLog.h>
#include <wellport/quillan/GSafeObject.h>
#include <wellport/quillan/GTokenizer.h>
#include <wellport/quillan/TavProject.h>

#include <wellport/textrane/Textrane.h>

#include <wellport/readers/CLXSLine.h>
#include <wellport/readers/LoadEvent.h>
#include <wellport/readers/NumericHelpers.h>
#include <wellport/readers/ScanSource.h>
#include <wellport/readers/TavFileReader.h>
#include <wellport/readers/TavReaderLXS.h>

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/ascii/TavReaderAscii.h>

#include <wellport/dbload/DBLoadField.h>
#include <wellport/dbload/DBLoader.h>
