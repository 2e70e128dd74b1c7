// The well model as this library calls it: the well, its items and its curves.
#pragma once

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>
