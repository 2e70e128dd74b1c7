~Curve information
DEPT.M     : DEPTH
GR.GAPI    : GAMMA RAY
~Version information
vers.   1.2 : CWLS LOG ASCII STANDARD
Wrap.   no  : ONE LINE PER DEPTH STEP
~Parameter information
MUD.     GEL CHEM : MUD TYPE
~Well information
strt.M  10   : START DEPTH
Stop.M  11   : STOP DEPTH
API.    05001095820000 : API NUMBER
~w
step.M  0.5  : STEP
~A
10.0 41.5
10.5 42.0
11.0 43.5
