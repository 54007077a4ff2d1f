// The nine kinds of boss. Each builds the template of one of its monsters, and its file is its whole script.
#pragma once

namespace gridhold {

class Object;

void BuildBatBoss(Object& root, int monIndex);
void BuildDragonBoss(Object& root, int monIndex);
void BuildHermitKingBoss(Object& root, int monIndex);
void BuildPhantomBoss(Object& root, int monIndex);
void BuildSnakeBoss(Object& root, int monIndex);
void BuildSpiderBoss(Object& root, int monIndex);
void BuildStingBoss(Object& root, int monIndex);
void BuildSunFloraBoss(Object& root, int monIndex);
void BuildWolfBoss(Object& root, int monIndex);

}  // namespace gridhold
