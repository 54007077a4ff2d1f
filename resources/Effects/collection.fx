# A level, a grade or an evolution, around the model of an information popup. Drawn for a window 2 units high.
effect improvement A=fff3a0 B=ffb21e
sprite fx_glow life=.6 size=1.2,3 alpha=.9,0 c=A add
sprite fx_ring life=.5 size=.4,2.2,2.8 alpha=1,.8,0 c=ffffff/B
burst fx_star count=12 life=.5~.9 speed=2.5~4 drag=3.5 size=.3,.26,0 turn=0~360 spin=-240~240 c=A/B
stream fx_chevron rate=16 for=.7 life=.6 p=0,-.7,-.6 box=.9,.1,.1 dir=0,1,0 speed=1.6~2.4 size=.3 alpha=0,1,1,0 c=b6f58a
stream fx_spark rate=24 for=.9 life=.5 p=0,0,-.6 box=1,.7,.1 rise=1 size=0,.3,0
