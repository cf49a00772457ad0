# easing_table.py: computes the reference easing values pasted into EasingTest.cpp (run: python3 easing_table.py).
import math

# Written from the textbook formulas in double precision, apart from the game's code.
pi=math.pi
def outbounce(t):
    if t<1/2.75: return 7.5625*t*t
    if t<2/2.75: t-=1.5/2.75; return 7.5625*t*t+.75
    if t<2.5/2.75: t-=2.25/2.75; return 7.5625*t*t+.9375
    t-=2.625/2.75; return 7.5625*t*t+.984375
def inbounce(t): return 1-outbounce(1-t)
def inoutpow(t,n): return (2**(n-1))*t**n if t<.5 else 1-((-2*t+2)**n)/2
s=1.70158
def inel(t):
    if t in (0,1): return t
    p=.3; sh=p/4
    return -(2**(10*(t-1))*math.sin((t-1-sh)*2*pi/p))
def outel(t):
    if t in (0,1): return t
    p=.3; sh=p/4
    return 2**(-10*t)*math.sin((t-sh)*2*pi/p)+1
def inoutel(t):
    if t in (0,1): return t
    p=.45; sh=p/4; u=2*t-1
    if u<0: return -.5*2**(10*u)*math.sin((u-sh)*2*pi/p)
    return .5*2**(-10*u)*math.sin((u-sh)*2*pi/p)+1
def inoutback(t):
    k=s*1.525
    if t<.5: return ((2*t)**2*((k+1)*2*t-k))/2
    return ((2*t-2)**2*((k+1)*(2*t-2)+k)+2)/2
def flash(ph):
    x=5*ph; m=x%2; return 1-abs(m-1)
F={
'Linear':lambda t:t,
'InSine':lambda t:1-math.cos(t*pi/2),'OutSine':lambda t:math.sin(t*pi/2),'InOutSine':lambda t:-(math.cos(pi*t)-1)/2,
'InQuad':lambda t:t**2,'OutQuad':lambda t:1-(1-t)**2,'InOutQuad':lambda t:inoutpow(t,2),
'InCubic':lambda t:t**3,'OutCubic':lambda t:1-(1-t)**3,'InOutCubic':lambda t:inoutpow(t,3),
'InQuart':lambda t:t**4,'OutQuart':lambda t:1-(1-t)**4,'InOutQuart':lambda t:inoutpow(t,4),
'InQuint':lambda t:t**5,'OutQuint':lambda t:1-(1-t)**5,'InOutQuint':lambda t:inoutpow(t,5),
'InExpo':lambda t:0 if t==0 else 2**(10*t-10),'OutExpo':lambda t:1 if t==1 else 1-2**(-10*t),
'InOutExpo':lambda t:t if t in (0,1) else (2**(20*t-10)/2 if t<.5 else (2-2**(-20*t+10))/2),
'InCirc':lambda t:1-math.sqrt(1-t*t),'OutCirc':lambda t:math.sqrt(1-(t-1)**2),
'InOutCirc':lambda t:(1-math.sqrt(1-(2*t)**2))/2 if t<.5 else (math.sqrt(1-(-2*t+2)**2)+1)/2,
'InElastic':inel,'OutElastic':outel,'InOutElastic':inoutel,
'InBack':lambda t:(s+1)*t**3-s*t*t,'OutBack':lambda t:1+(s+1)*(t-1)**3+s*(t-1)**2,'InOutBack':inoutback,
'InBounce':inbounce,'OutBounce':outbounce,
'InOutBounce':lambda t:(1-outbounce(1-2*t))/2 if t<.5 else (1+outbounce(2*t-1))/2,
'Flash':lambda t:flash(t),'InFlash':lambda t:flash(t*t),'OutFlash':lambda t:flash(1-(1-t)**2),'InOutFlash':lambda t:flash(inoutpow(t,2)),
}
for name,f in F.items():
    vals=", ".join(("%.7f"%f(t)).replace("-0.0000000","0.0000000") for t in (0,.25,.5,.75,1))
    print("    {EasingType::%s, {%s}},"%(name,vals))
