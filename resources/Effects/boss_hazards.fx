# What the bosses do to the board, and what surrounds them while they do it.

# Ten units long, from a mouth two units above the board.
effect fire_breath
stream fx_puff rate=70 for=.7 life=.6~.8 dir=0,-.14,1 spread=7 speed=22~27 drag=2 size=.5,1.7,2,1.4 alpha=1,1,.8,0 turn=0~360 spin=-120~120 c=ffa21e/fa4a36/d8243a/5a2a4e
stream boss_fireball rate=26 for=.7 life=.45~.6 dir=0,-.14,1 spread=7 speed=24~30 drag=2 size=.5,1.3,1.6,.3 stretch=1.5 alpha=1,1,1,0 align
stream fx_puff rate=50 for=.7 life=.36~.5 dir=0,-.14,1 spread=4.5 speed=23~28 drag=2 size=.4,1.1,1.3,.3 turn=0~360 spin=-200~200 c=ffe23a/ffb21e/ff7a26
stream fx_blob rate=50 for=.7 life=.26~.34 dir=0,-.14,1 spread=3 speed=22~26 drag=2 size=.5,.9,.3 alpha=1,.9,0 c=ffffff/ffe23a/ffa21e
stream boss_flame rate=34 delay=.25 for=.6 life=.45~.6 p=0,-1.5,7.6 box=1.1,0,2.2 rise=1.4 size=.2,1,0 turn=-14~14
stream fx_spark rate=30 for=.8 life=.6~.9 dir=0,0,1 spread=16 speed=14~26 drag=2.4 size=.4,.3,0 c=ffffff/ffd23a
sprite fx_glow life=.8 size=1,2.6,2.4,0 alpha=.9 c=ffd23a

effect water_tornado
sprite fx_glow life=2 size=1,2.2,2.2,1.6 alpha=0,.8,.8,0 c=1f8cf5 ground
stream fx_ring rate=4 for=1.5 life=.5 size=.5,2 alpha=1,0 c=e4fcff flat
# It leans away from the camera, as the creatures do, or it would be seen from straight above.
stream fx_blob rate=30 for=1.35 life=.6 dir=0,1,.6 speed=5.6 size=.6,.9,1.4,1.9 alpha=.9,.9,.7,0 c=1448b8/1f8cf5/62ccff flat
stream boss_swirl rate=22 for=1.35 life=.62 dir=0,1,.6 spread=4 speed=5.6 size=.7,1,1.5,2.2 alpha=1,1,1,0 turn=0~360 spin=-900 c=a8f4ff/ffffff flat
stream boss_drop rate=12 for=1.35 life=.6 p=0,.3,0 dir=0,1,0 spread=50 speed=4~5 gravity=12 size=.36,.4,0 align
burst fx_puff count=8 ring life=.5 speed=3 drag=5 size=.4,.7,0 turn=0~360 c=ffffff/a8f4ff

# Travels forward along a column.
effect gust
ribbon fx_trail life=.5 p=0,.7,0 size=1.1,.5 alpha=.8,.5,0 c=d0fff0/1fc47c
stream boss_swirl rate=12 life=.45 p=0,.4,0 rise=3 size=.9,1.4,1.9 alpha=1,.9,0 turn=0~360 spin=900 c=d0fff0/ffffff flat
stream boss_leaf rate=18 life=.8 p=0,.6,0 ring radius=.4 speed=.8 orbit=480 rise=1.6 size=.45,.4,0 spin=500
sprite boss_slash:7df2b0,1fc47c p=0,.8,.1 size=1.9 align
stream boss_slash:ffffff,7df2b0 rate=7 life=.4 p=0,.8,0 size=1.6,1 alpha=.9,0 align

effect seed_bomb
ribbon fx_trail life=.25 size=.7,.1 alpha=.9,.5,0 c=fff8b0/ff9f1e
stream boss_petal rate=6 life=.7 ring radius=.4 orbit=240 rise=.8 size=.3,.3,0 spin=300
stream fx_spark rate=12 life=.3 p=0,.75,0 speed=1~2 size=.36,0 c=ffffff/ffa21e
effect seed_bomb_blast from=boss_blast A=fff8b0 B=ff9f1e P=boss_petal
burst boss_leaf count=6 ring life=.6~.8 speed=1.4~2 drag=3 rise=.4 size=.2,.2,0 spin=500

effect bat_whirl
sprite fx_glow size=4.4 alpha=.6 c=2450c8 ground
stream boss_swirl rate=9 life=.5 p=0,.7,0 size=2.6,3.6 alpha=0,1,0 turn=0~360 spin=-1000 c=62ccff/e4fcff flat
stream boss_drop rate=36 life=.45 p=0,.8,0 ring radius=1.3 speed=1.4 orbit=520 size=.5,.45,0 align

effect hermit_whirl
stream boss_swirl rate=7 life=.6 p=0,.2,0 size=3.6,5.4 alpha=0,1,1,0 turn=0~360 spin=-700 c=62ccff/e4fcff flat
stream boss_bubble rate=20 life=.6 p=0,.6,0 ring radius=1.8 speed=1 orbit=420 rise=1.4 size=.3,.5,0

effect burn
stream boss_flame rate=9 life=.45~.6 p=0,.2,0 box=.28,0,.25 rise=1.1 size=.15,.62,.5,0 turn=-14~14
stream fx_spark rate=4 life=.6 p=0,.3,0 box=.35,0,.3 rise=1.8 size=.25,0 c=ffe23a/fa4a36

effect hermit_heal
stream fx_spark rate=40 for=.7 life=.7 radius=.6~2 rise=2.6 size=.2,.7,0 c=ffffff/a6f55a
sprite fx_glow life=1 size=5 alpha=0,.6,0 c=a6f55a

# Clings to a block that the phantom is taking or holds.
effect phantom_grip
sprite boss_swirl size=1.7 spin=260 c=b478ff
stream boss_wisp rate=4 life=.8 ring radius=.7 orbit=420 rise=.5 size=0,.55,.5,0 align local

# At the tip of a swinging lance.
effect bee_slash
ribbon fx_trail life=.3 for=.4 size=1.9,1.2,.1 alpha=1,.8,0 c=9a52f0/6228b8
ribbon fx_trail life=.3 for=.4 size=1.1,.7,.05 alpha=1,1,0 c=ffffff/fff06a/ffa400
beam boss_lightning life=.45 p=0,0,-2.3 to=0,0,.6 size=.6,1.2,.7,1.1,.3 alpha=1,1,1,0
stream boss_bolt rate=30 for=.35 life=.3 radius=.3 speed=2~4 size=.6,.5,0 align
sprite fx_burst:fff06a,ffa400 life=.45 size=.8,1.5,1.2,0 spin=700

effect wolf_bite
sprite boss_fangs life=.3 p=0,2.2,0 rise=-3.4 size=1.3,1.6,1.4 alpha=1,1,0
sprite boss_fangs life=.3 p=0,-1.8,0 rise=3.4 size=1.3,1.6,1.4 alpha=1,1,0 turn=180
burst boss_bolt count=6 delay=.06 life=.25 speed=4~6 drag=4 size=.6,.4,0 align

# One unit in radius, and scaled to the strike's.
effect wolf_thunder
sprite fx_glow life=.5 size=2,2.8 alpha=.9,0 c=ffc414
sprite boss_cracks life=.9 size=1.2,2.1,2.1,2.1 alpha=1,1,1,0 turn=0~360 c=ffffff/fff06a/ffa400 flat
sprite fx_ring life=.4 size=.4,2,2.3 alpha=1,1,0 c=fff06a flat
burst fx_puff count=12 ring life=.45~.6 speed=4.4 drag=4.5 size=.2,.42,0 turn=0~360 c=ffffff/a4bcf0
burst boss_lightning count=9 ring life=.3~.4 radius=.3 speed=3 drag=3 size=.6,.7,.4 alpha=1,1,0 align
beam boss_lightning life=.3 p=0,4,.6 to=0,0,0 size=.9,.5,.8,.2 alpha=1,1,0
sprite fx_burst:fff06a,ffa400 life=.25 size=.5,1.2,.3 turn=0~360

effect spider_web
sprite boss_web size=8.4 alpha=.75 c=f4dcff ground
stream fx_spark rate=5 life=.9 box=2.8,0,2.8 size=0,.5,0 c=ffffff/dcb0ff ground
