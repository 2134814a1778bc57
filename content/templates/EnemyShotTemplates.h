#pragma once
// The enemy shot template ("Enemy_Shot"): a glowing bolt with a trail that
// the level pools under its _nameShot.
namespace content {

void RegisterEnemyShotTemplates();

}  // namespace content
