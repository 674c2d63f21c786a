#pragma once

class QLineEdit;

// Makes Entry a password entry that shows every character as "*", whatever the style's own
// password character (Fusion shows a dot).
void ShowAsPassword(QLineEdit& Entry);
