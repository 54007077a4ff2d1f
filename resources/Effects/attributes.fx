# Shots and hits. An attribute is a palette: two colours, a shot S, the scrap D that it sheds, and its impact I.
# Hundreds of the blocks' missiles may be over the board at once, so those are small, with a short thin trail.

effect missile_fire A=ffc23c B=fa4a36 S=shot_fire
ribbon fx_trail life=.16 size=.32,.05 alpha=1,.6,0 c=ffffff/A/B
sprite S size=.76 align
effect missile_water from=missile_fire A=9fe6ff B=1f8cf5 S=shot_water
effect missile_wind from=missile_fire A=b8ffd8 B=1fc47c S=shot_wind
effect missile_electric from=missile_fire A=fff06a B=ffb400 S=shot_electric
effect missile_ground from=missile_fire A=f0c890 B=b8702e S=shot_ground

effect missile_hit_fire A=ffc23c B=fa4a36 D=scrap_fire I=impact_fire
sprite I life=.2 size=0:.3,.3:1,1:.62 alpha=1,1,0 turn=0~360
burst D count=3 life=.2~.32 speed=3~5 drag=6 size=.26,.22,0 turn=0~360
effect missile_hit_water from=missile_hit_fire A=9fe6ff B=1f8cf5 D=scrap_water I=impact_water
effect missile_hit_wind from=missile_hit_fire A=b8ffd8 B=1fc47c D=scrap_wind I=impact_wind
effect missile_hit_electric from=missile_hit_fire A=fff06a B=ffb400 D=scrap_electric I=impact_electric
effect missile_hit_ground from=missile_hit_fire A=f0c890 B=b8702e D=scrap_ground I=impact_ground

effect line_shot_fire A=ffc23c B=fa4a36 S=shot_fire D=scrap_fire
ribbon fx_trail life=.24 size=.62,.1 alpha=1,.8,0 c=B
ribbon fx_trail life=.17 size=.26,.03 alpha=1,.5,0 c=ffffff/A
stream D rate=16 life=.32 radius=.15~.35 size=.36,.3,0 turn=0~360 spin=-200~200
sprite fx_glow size=1.5 alpha=.55 c=A
sprite S size=1.15 align
effect line_shot_water from=line_shot_fire A=9fe6ff B=1f8cf5 S=shot_water D=scrap_water
effect line_shot_wind from=line_shot_fire A=b8ffd8 B=1fc47c S=shot_wind D=scrap_wind
effect line_shot_electric from=line_shot_fire A=fff06a B=ffb400 S=shot_electric D=scrap_electric
effect line_shot_ground from=line_shot_fire A=f0c890 B=b8702e S=shot_ground D=scrap_ground

effect hit_fire A=ffc23c B=fa4a36 D=scrap_fire I=impact_fire
sprite fx_glow life=.3 size=1.4,2 alpha=.7,0 c=A add
sprite fx_ring life=.32 size=.5,1.3,1.6 alpha=1,.8,0 c=ffffff/B
burst D count=7 life=.3~.5 speed=5~8 drag=6 size=.45,.38,0 turn=0~360 spin=-300~300
sprite I life=.28 size=0:.5,.25:1.35,.7:1.2,1:.5 alpha=1,1,1,0 turn=0~360 spin=160
effect hit_water from=hit_fire A=9fe6ff B=1f8cf5 D=scrap_water I=impact_water
effect hit_wind from=hit_fire A=b8ffd8 B=1fc47c D=scrap_wind I=impact_wind
effect hit_electric from=hit_fire A=fff06a B=ffb400 D=scrap_electric I=impact_electric
effect hit_ground from=hit_fire A=f0c890 B=b8702e D=scrap_ground I=impact_ground

effect monster_shot_fire A=ffc23c B=fa4a36 S=shot_fire D=scrap_fire
ribbon fx_trail life=.12 size=.36,.05 alpha=.9,0 c=A/B
stream D rate=18 life=.25 radius=.05~.2 size=.28,0 turn=0~360
sprite S size=.9 align
effect monster_shot_water from=monster_shot_fire A=9fe6ff B=1f8cf5 S=shot_water D=scrap_water
effect monster_shot_wind from=monster_shot_fire A=b8ffd8 B=1fc47c S=shot_wind D=scrap_wind
effect monster_shot_electric from=monster_shot_fire A=fff06a B=ffb400 S=shot_electric D=scrap_electric
effect monster_shot_ground from=monster_shot_fire A=f0c890 B=b8702e S=shot_ground D=scrap_ground

effect monster_hit_fire A=ffc23c B=fa4a36 D=scrap_fire I=impact_fire
sprite fx_ring life=.26 size=.4,1.1,1.3 alpha=1,.7,0 c=A/B
burst D count=5 life=.25~.4 speed=3.5~6 drag=6 size=.34,.28,0 turn=0~360
sprite I life=.24 size=0:.4,.3:1.15,1:.7 alpha=1,1,0 turn=0~360
effect monster_hit_water from=monster_hit_fire A=9fe6ff B=1f8cf5 D=scrap_water I=impact_water
effect monster_hit_wind from=monster_hit_fire A=b8ffd8 B=1fc47c D=scrap_wind I=impact_wind
effect monster_hit_electric from=monster_hit_fire A=fff06a B=ffb400 D=scrap_electric I=impact_electric
effect monster_hit_ground from=monster_hit_fire A=f0c890 B=b8702e D=scrap_ground I=impact_ground
