/* The yardstick for where a desktop puts a program's notice: a plain GTK 3
 * window titled like the quiz's first one, and a second after it opens, a
 * modal message dialog with that window as its parent, as GNOME's own
 * programs make theirs. */
#include <gtk/gtk.h>

static gboolean open_dialog(gpointer parent) {
  GtkWidget *dialog = gtk_message_dialog_new(GTK_WINDOW(parent), GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT,
                                             GTK_MESSAGE_OTHER, GTK_BUTTONS_OK, "Korrekt");
  gtk_window_set_title(GTK_WINDOW(dialog), "project1");
  g_signal_connect(dialog, "response", G_CALLBACK(gtk_widget_destroy), NULL);
  gtk_widget_show(dialog);
  return G_SOURCE_REMOVE;
}

int main(int argc, char **argv) {
  gtk_init(&argc, &argv);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Form1");
  gtk_window_set_default_size(GTK_WINDOW(window), 605, 431);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show(window);
  g_timeout_add(1000, open_dialog, window);
  gtk_main();
  return 0;
}
