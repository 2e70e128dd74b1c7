~VERSION INFORMATION
VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.                 NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
#MNEM.UNIT      DATA                 DESCRIPTION
STRT.M          1670.0000            : START DEPTH
STOP.M          1669.0000            : STOP DEPTH
STEP.M          -0.2500              : STEP
NULL.           -999.25              : NULL VALUE
COMP.           HARBOUR DRILLING     : COMPANY
WELL.           EAST RIDGE 7         : WELL
FLD .           NORTH BASIN          : FIELD
~CURVE INFORMATION
DEPT.M                               : 1  DEPTH
GR  .GAPI       31 310 01 00         : 2  GAMMA RAY
RHOB.G/C3       45 350 01 00         : 3  BULK DENSITY
NPHI.V/V        42 890 00 00         : 4  NEUTRON POROSITY
~PARAMETER INFORMATION
BHT .DEGC       35.5000              : BOTTOM HOLE TEMPERATURE
MUD .           GEL CHEM             : MUD TYPE
~OTHER
Logged in one run.
~A  DEPTH     GR       RHOB     NPHI
1670.000   42.1000   2.5500   0.4500
1669.750   45.2000   2.5600   0.4400
1669.500  -999.2500  2.5000   0.4300
1669.250   51.0000   2.4900   0.4100
1669.000   48.7500   2.5100   0.4000
