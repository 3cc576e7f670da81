// Linked with every platform library whole and no game library (see CMakeLists.txt): it
// builds only while the platform calls nothing in a game folder.
int main() {
  return 0;
}
