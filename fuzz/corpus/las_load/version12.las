~Version Information
 VERS.                          1.20:   CWLS log ASCII Standard -VERSION 1.20
 WRAP.                          NO:   One line per depth step
~Well Information Block
 STRT.FT                 100.0000:
 STOP.FT                 102.0000:
 STEP.FT                   0.5000:
 NULL.                  -9999.0000:
 COMP.    COMPANY:   LONG ISLAND SURVEYS
 WELL.    WELL:      PINE HOLLOW 2
 DATE.    LOG DATE:  12-MAR-1991
~Curve Information Block
 DEPT.FT                   :   1  DEPTH
 SP  .MV                   :   2  SPONTANEOUS POTENTIAL
 ILD .OHMM                 :   3  DEEP RESISTIVITY
 GR  .GAPI                 :   4  GAMMA RAY
 GR  .GAPI                 :   5  GAMMA RAY REPEAT
~A  DEPT SP ILD GR GR
 100.0  -12.5  10.25  60.0  61.0
 100.5  -13.0  -9999  62.5  62.0
 101.0  -14.25 11.0   64.0  63.5
 101.5  -15.0  12.5   xx    66.0
 102.0  -16.5  13.0   67.0  67.5
 102.5  -17.0  13.5   68.0  68.5
