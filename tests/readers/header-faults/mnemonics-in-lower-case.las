~Version information
vers.   2.0 : CWLS LOG ASCII STANDARD
Wrap.   yes : MULTIPLE LINES PER DEPTH STEP
~Well information
strt.M  10   : START DEPTH
Stop.M  11   : STOP DEPTH
step.M  0.5  : STEP
null.   -9999 : NULL VALUE
WELL.   LOWER CASE 1 : WELL
~Curve information
DEPT.M     : DEPTH
GR.GAPI    : GAMMA RAY
RHOB.G/C3  : BULK DENSITY
~A
10.0
41.5 2.45
10.5
42.0 -9999
11.0
43.5 2.47
