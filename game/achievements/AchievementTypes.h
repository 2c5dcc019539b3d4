#pragma once

// Registers the types of achievements, their pop-up card and their scenes.
void RegisterAchievementTypes();
