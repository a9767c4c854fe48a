#pragma once
// The authored content for a developer tool, loaded and checked as the game loads it at start (with
// the kitchens); any problem is printed. False when the content has errors and the tool must stop.

bool loadToolContent();
