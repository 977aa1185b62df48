// Keeps the game library non-empty while its folders fill up.
namespace bus { int gameLibraryAnchor = 0; }
