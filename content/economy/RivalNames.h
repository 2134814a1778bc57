#pragma once
// The display names the leaderboard gives its generated rivals.
#include <string>
#include <vector>

namespace content {

// Distinct names, styled like real players' names: plain first names from
// many languages, handles with numbers, short tags and phrases.
const std::vector<std::string>& RivalNames();

}  // namespace content
