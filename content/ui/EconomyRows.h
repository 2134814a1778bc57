#pragma once
// The row templates of the missions and achievements screens
// ("MissionItemTemp", "AchievementItemTemp") and the column layout of their
// lists. Register once at start-up.
namespace engine {
class ScrollRect;
}

namespace content::ui {

void RegisterEconomyRowTemplates();
// Stacks a list's rows from the top, the list growing with them.
void StackRows(engine::ScrollRect& list);

}  // namespace content::ui
