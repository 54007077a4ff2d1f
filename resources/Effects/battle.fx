# The comings and goings of a fight.
effect dust
burst fx_puff count=6 life=.3~.45 ring radius=.4 speed=1.2~2 drag=5 size=.25,.4,0 alpha=.9,.7,0 turn=0~360 c=fff4e0

effect match_hit
sprite fx_burst:ffe45a,ffa21e life=.25 size=.5,1.4,.4 turn=0~360
burst fx_spark count=6 life=.3 speed=4~7 drag=6 size=.4,0

effect melee_hit
sprite fx_claws life=.26 size=0:.5,.25:1,1:.9 alpha=1,1,0 turn=-25~25
burst fx_spark count=3 life=.25 speed=3~5 drag=6 size=.34,0 c=ffffff/ffe98a

# An enemy gets through to the player.
effect breach
sprite fx_glow life=.5 size=2.5,4 alpha=.9,0 c=ee3a5e
sprite fx_ring life=.4 size=.6,3 alpha=1,0 c=ff8a9a
sprite fx_burst:ff8a9a,ee3a5e life=.3 size=.8,2.2,.8 turn=0~360
burst fx_puff count=7 life=.4~.6 speed=3~5 drag=5 size=.6,.8,0 turn=0~360 c=ffd0d8

effect coin
sprite fx_coin life=.7 loop size=.55 stretch=1,.2,1
stream fx_spark rate=4 life=.35 radius=.2~.35 size=0,.3,0 c=fff6b0

effect monster_arrive
sprite fx_ring life=.4 size=.5,2 alpha=.9,0 c=dcb0ff ground
burst fx_puff count=7 life=.35~.55 p=0,.3,0 ring radius=.3 speed=2~3 drag=5 rise=.6 size=.55,.75,0 turn=0~360 c=f0e4ff/b48cf0

effect monster_defeat
burst fx_star count=4 life=.4~.55 p=0,.8,0 dir=0,1,0 spread=70 speed=3~4.5 gravity=8 size=.34,.34,0 spin=-360~360
burst fx_puff delay=.5 count=7 life=.3~.4 p=0,.35,0 ring radius=.2 speed=1.5~2.6 drag=5 rise=.8 size=.5,.7,0 turn=0~360

effect boss_defeat
sprite fx_ring life=.5 size=.6,3.4 alpha=1,0 c=fff3a0 flat
stream fx_burst:ffe45a,fa4a36 rate=12 for=1.1 life=.25 p=0,.8,0 box=.6,.5,.3 size=.2,.7,.2 turn=0~360
burst fx_star count=12 life=.7~1 p=0,.8,0 dir=0,1,0 spread=80 speed=2~3.4 gravity=4 size=.22,.22,0 spin=-360~360
burst fx_puff delay=1.1 count=14 life=.5~.7 p=0,.35,0 ring radius=.2 speed=1~2.6 drag=4 rise=.6 size=.5,.75,0 turn=0~360

effect boss_ring
sprite fx_rune life=24 loop size=4.7 spin=15 ground

# While a mission runs, lines do not hurt the boss.
effect boss_ward
sprite fx_ward life=1.2 loop p=0,.3,-.7 size=4.9,5.05,4.9 alpha=.7,.95,.7 c=ff8ad0

effect boss_shield
sprite fx_ward life=1.2 loop p=0,.3,-.7 size=4.9,5.05,4.9 alpha=1 c=62ccff
sprite fx_shield_cells life=1.2 loop p=0,.3,-.7 size=4.9,5.05,4.9 alpha=.45,.85,.45 c=d8f6ff

effect boss_ward_break
sprite fx_ring life=.4 p=0,.3,-.7 size=4.9,7.5 alpha=1,0
burst fx_spark count=18 life=.4~.7 p=0,.3,-.7 radius=2 speed=3~6 drag=3 size=.9,.7,0 c=ffffff/ffe98a
burst fx_star count=7 life=.6~.8 p=0,1,0 dir=0,1,0 spread=70 speed=4~7 gravity=9 size=.55,.55,0 spin=-360~360

# Singles out the summons that a mission wants dead.
effect mission_mark
sprite fx_rune life=6 loop size=1.8 spin=60 ground
sprite mission_target life=.7 loop p=0,1.3,-.95 size=.66,.8,.66

effect tray_dust
burst fx_puff count=12 life=.4~.7 p=0,.3,0 ring radius=.8~1 speed=1~2.2 drag=4 rise=.8 size=.5,.75,0 alpha=1,.8,0 turn=0~360 c=f4ead8

effect ally_heal
burst fx_plus count=7 life=.6~.9 box=.5,.3,.4 dir=0,1,0 speed=1.2~2.2 size=0,.36,.3,0

effect ally_strength
burst fx_chevron count=6 life=.5~.8 box=.5,.3,.4 dir=0,1,0 speed=1.8~2.8 size=0,.42,.36,0
